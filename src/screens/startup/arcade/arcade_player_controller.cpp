/*
 * Drives the batter from the keyboard. OnFrame turns the keys into flags and starts jumps,
 * OnPhysicsStep turns the flags into throttles and a velocity for the body, and OnCollisionEvent
 * lands or stops him by the slope of what he hit. They share jumpActive, which LeaveGround clears
 * and Land sets. The foot targets are found during the physics steps and handed over when the
 * animator places the feet.
 */
#include "screens/startup/arcade/arcade_player_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "screens/startup/arcade/arcade_foot_body_component.h"
#include "screens/startup/arcade/arcade_player_body_component.h"
#include "stagerun/game_play_system.h"

REGISTER_COMPONENT(ArcadePlayerController);

namespace {

constexpr float kGravityScale = 3;
// In units a second.
constexpr float kRunSpeed = 900 * Clock::kTickSeconds;
constexpr float kJumpSpeed = 1500 * Clock::kTickSeconds;

constexpr float kFallGraceSeconds = 0.15f;
// Between a contact's normal and straight up.
constexpr float kSteepestGroundDegrees = 60;
// Beyond this the normal points almost straight down: he has hit a ceiling, which ends the jump's
// push but leaves him free to run.
constexpr float kSteepestWallDegrees = 175;

constexpr float kCameraLead = 12;
constexpr float kFootRayLength = 2.5f;
constexpr Vec2 kAnkleHeight(0, 0.5f);

// Eases a throttle along a quarter of a sine and keeps its sign: 0.5 gives about 0.71, and -1
// gives -1.
float Shaped(float throttle) {
    return std::sin(throttle * kPi / 2);
}

bool IsTerrain(const Fixture& fixture) {
    return fixture.Tag() == "ground" || fixture.Tag() == "block";
}

/// Degrees from straight up to the contact's normal.
float Steepness(const Contact& contact) {
    // Rounding can leave y slightly over 1, for which acos gives NaN. A level floor gives 0
    // degrees, an upright wall 90 and a flat ceiling 180.
    return std::acos(std::clamp(contact.normal.y, -1.0f, 1.0f)) * kRadToDeg;
}

/// Ground or a block that he stands on rather than runs into.
bool IsFloor(const Contact& contact) {
    return contact.pointCount > 0 && (IsTerrain(contact.own) || IsTerrain(contact.other)) &&
           Steepness(contact) < kSteepestGroundDegrees;
}

}  // namespace

void ArcadePlayerController::Describe(Schema& schema) {
    BatPlayerController::Describe(schema);
    DESCRIBE_FIELDS(ArcadePlayerBody, FootLeftTrans, FootRightTrans, WeightFootLeft, WeightFootRight);
}

void ArcadePlayerController::OnStart() {
    PrepareModel();
    Face(true);
    playerAnimator->PlacingFeet.Add({this, &ArcadePlayerController::PlaceFeet});
    // The body is found in the other component's OnCreate, which must have run by now.
    const Ref<Body> body = ArcadePlayerBody->PlayerBody();
    body->SetGravityScale(kGravityScale);
    body->AddContactHandler({this, &ArcadePlayerController::OnCollisionEvent});
}

void ArcadePlayerController::ResultTrigger(bool success) {
    if (success) SetTrigger("VictoryTrigger");
}

void ArcadePlayerController::OnFrame() {
    if (MainRoot::IsPaused()) return;
    // The push ends after its window even if space is still held.
    if (jumpPress && (jumpPressReleaseDelaySec -= Clock::Delta()) <= 0) EndJumpPush();

    SetControl(CS_RIGHT, Input::KeyHeld(Key::Right));
    SetControl(CS_LEFT, Input::KeyHeld(Key::Left));
    if (Input::KeyDown(Key::Right)) Face(true);
    if (Input::KeyDown(Key::Left)) Face(false);

    if (!Input::KeyHeld(Key::Space)) {
        jumpRelease = false;
        SetControl(CS_JUMP, false);
    } else if (jumpActive && !jumpPress && !jumpRelease) {
        // Comes before the flags are set, since it clears jumpPress and CS_JUMP itself. Because
        // jumpRelease stays set until space comes up, holding the key through a landing does not
        // jump again; a fresh press made in the air and still held does jump on landing.
        LeaveGround();
        jumpPress = jumpRelease = true;
        SetControl(CS_JUMP, true);
    }
}

void ArcadePlayerController::SetControl(ArcadeControlState key, bool held) {
    enControlState = held ? enControlState | key : enControlState & ~key;
}

void ArcadePlayerController::Face(bool right) {
    // The turn is played only when the direction changes on the ground; in the air just the two
    // bools below follow the key.
    if (std::exchange(rightDirection, right) != right && jumpActive)
        SetTrigger(right ? "TurnLRTrigger" : "TurnRLTrigger");
    playerAnimator->SetBool("LeftPressBool", !right);
    playerAnimator->SetBool("RightPressBool", right);
}

void ArcadePlayerController::EndJumpPush() {
    jumpPress = false;
    SetControl(CS_JUMP, false);
    // Refills the window, so that the next jump starts with its full length.
    jumpPressReleaseDelaySec = jumpThrottleTime;
}

void ArcadePlayerController::LeaveGround() {
    EndJumpPush();
    jumpActive = false;
    jumpThrottle = 0;
    SetTrigger("JumpTrigger");
    playerAnimator->SetBool("GroundActiveBool", false);
    playerAnimator->SetFloat("JumpVelocity", 0);
}

void ArcadePlayerController::Land() {
    EndJumpPush();
    jumpActive = true;
    moveDirectionFreezing = false;
    playerAnimator->SetBool("GroundActiveBool", true);
}

void ArcadePlayerController::SetThrottle(float value) {
    throttle = std::clamp(value, -1.0f, 1.0f);
    playerAnimator->SetFloat("DirectionThrottle", throttle);
}

void ArcadePlayerController::OnPhysicsStep() {
    if (MainRoot::IsPaused()) return;
    FindFootholds();
    const Ref<Body> body = ArcadePlayerBody->PlayerBody();
    const float dt = Clock::Delta();
    const std::vector<Contact> contacts = body->Contacts();
    // The delay runs down only while nothing touches him, and a terrain contact event sets it back
    // to 0.15 seconds. With steps of 0.02 seconds he would count as falling at the eighth step
    // without contact.
    if (contacts.empty() && (dropPlayerDelaySec -= dt) <= 0 && jumpActive) LeaveGround();
    // He may come down on ground that he never stopped touching, as under a low girder, and that contact does not
    // begin again. Once the jump has stopped pushing, ground under him is a landing.
    if (!jumpActive && !jumpPress && std::ranges::any_of(contacts, IsFloor)) Land();

    // Starts from the body's present velocity, so that a part not set below, such as the speed of
    // a fall, is kept.
    impluse = body->Velocity();
    if (Holds(CS_RIGHT) || Holds(CS_LEFT)) {
        // Right wins if both arrows are held. Going from -1 to 1 at a throttleTime of 0.5 takes
        // one second. While he is frozen the throttle stays at the 0 that the wall left.
        if (!moveDirectionFreezing) SetThrottle(throttle + (Holds(CS_RIGHT) ? dt : -dt) / throttleTime);
        impluse.x = currentDirectionImpluse = Shaped(throttle) * kRunSpeed;
    } else if (enControlState == CS_NONE) {
        // Runs only with no flag set, so a jump pushing without an arrow leaves his speed across
        // alone. The throttle shrinks towards 0 from either side and cannot cross it: a quarter of
        // a second takes 1 to 0.75, or -1 to -0.75.
        SetThrottle(std::copysign(std::max(std::abs(throttle) - dt / throttleReleaseTime, 0.0f), throttle));
        if (!moveDirectionFreezing) impluse.x = currentDirectionImpluse = Shaped(throttle) * kRunSpeed;
    }
    if (Holds(CS_JUMP)) {
        // Halfway through the 0.1 seconds the throttle is 0.5, and the upward speed is about 0.71
        // of kJumpSpeed.
        jumpThrottle = Clamp01(jumpThrottle + dt / jumpThrottleTime);
        if (!moveDirectionFreezing) impluse.y = Shaped(jumpThrottle) * kJumpSpeed;
    }
    body->SetVelocity(impluse);
    if (!jumpActive) playerAnimator->SetFloat("JumpVelocity", impluse.y);
}

bool ArcadePlayerController::OnCollisionEvent(Fixture own, Fixture other, const Contact& contact) {
    if (contact.pointCount == 0 || (!IsTerrain(own) && !IsTerrain(other))) return true;
    dropPlayerDelaySec = kFallGraceSeconds;
    const float steepness = Steepness(contact);
    if (steepness < kSteepestGroundDegrees) {
        Land();
        return true;
    }
    // Running into a wall on the ground is followed by no landing that would free him again.
    if (jumpActive) {
        SetThrottle(0);
        return true;
    }
    // He is in the air already, so this serves to cut off the jump's push; it also sets the jump
    // trigger again.
    LeaveGround();
    if (steepness <= kSteepestWallDegrees) {
        moveDirectionFreezing = true;
        SetThrottle(0);
    }
    return true;
}

std::optional<RayHit> ArcadePlayerController::GroundUnder(const ArcadeFootBodyComponent& foot) {
    const Vec2 from = foot.FootPhysicsBody()->Position();
    // Goes through the hits until one is terrain, so that another body under the foot does not
    // hide the ground.
    for (const RayHit& hit : Physics::RayCastAll(from, from - Vec2(0, kFootRayLength))) {
        if (IsTerrain(hit.fixture)) return hit;
    }
    return {};
}

void ArcadePlayerController::FindFootholds() {
    const ArcadePlayerBodyComponent& body = *ArcadePlayerBody;
    if (!testin1) {
        if (const auto hit = GroundUnder(*body.RightFootBody)) {
            FootRightTrans->SetPosition({hit->point + kAnkleHeight, body.RightFootBody->FootObject->Position().z});
            testin1 = true;
        }
    }
    if (!testin) {
        if (const auto hit = GroundUnder(*body.LeftFootBody)) {
            hitNormal = hit->normal;
            const Vec3 foot = body.LeftFootBody->FootObject->Position();
            FootLeftTrans->SetPosition({foot.x, hit->point.y + kAnkleHeight.y, foot.z});
            // Turns the foot to the slope: a level normal (0, 1) gives 0 degrees, and (-0.5,
            // 0.87), ground rising to the right, gives about 30.
            FootLeftTrans->SetAngle(std::atan2(-hitNormal.x, hitNormal.y) * kRadToDeg);
            testin = true;
        }
    }
}

void ArcadePlayerController::PlaceFeet() {
    if (testin) {
        playerAnimator->Goal(Animator::Foot::Left) = {Vec2(FootLeftTrans->Position()), FootLeftTrans->Angle(),
                                                      WeightFootLeft, WeightFootLeft};
    }
    if (testin1) {
        Animator::FootGoal& goal = playerAnimator->Goal(Animator::Foot::Right);
        // Keeps the goal's present angle, since only the left target is turned to the ground.
        goal = {Vec2(FootRightTrans->Position()), goal.angle, WeightFootRight, WeightFootRight};
    }
}

void ArcadePlayerController::OnAfterFrame() {
    Object& camera = *Camera::Main()->GetObject();
    // Takes whichever is further right: a batter at 10 asks for 22, but a target of 30 wins.
    const float x = std::max(Position().x + kCameraLead, GamePlaySystem::instance->TargetCameraPosition());
    camera.SetXY({x, camera.Position().y});
}
