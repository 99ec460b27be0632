/*
 * Carries a pooled ball from its drop to its return to the pool. Initialize starts the drop, which
 * Drop computes without the physics engine; SetBaseballHit or SetCreateMonster then hands the ball
 * to physics. OnPhysicsStep drives it all: it counts the delays, delivers a due impulse, runs what
 * the ball's kind does and lets UpdateEnd decide whether it is finished. Initialize sets only a
 * part of the state and relies on Release having reset the rest.
 */
#include "stagerun/baseball_controller.h"

#include "data/tables/ball_kind.h"
#include "data/tables/baseball_data_settings.h"
#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/game_play_system.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

constexpr Vec3 kParkingPlace{0, -200, 0};
constexpr float kDropGravityScale = 0.6f;
constexpr float kRestitution = 0.7f, kFriction = 0.3f;
/// Between a ball and the street.
constexpr float kStreetFriction = 0.17320509f;
constexpr int kBounceIterations = 8;
// The furthest that a dropping ball moves in one physics step.
constexpr float kLongestStep = 2;
/// At this speed or less a ball doesn't bounce, and counts as at rest.
constexpr float kRestSpeed = 1;

// The z of the 3D cross product: positive if `b` lies counterclockwise of `a`, as 1 for (1, 0) and
// (0, 1).
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float kLowestY = -16, kHighestY = 100, kPowerShotRange = 100;
constexpr float kFuseSeconds = 0.2f, kLingerSeconds = 1;
constexpr float kEffectDepth = 3;

const BaseballData* RowOf(const std::string& typeName) {
    return BaseballDataSettings::instance->DicBaseballData.Find(typeName);
}

void ReleaseAll(std::vector<ParticleSystemData>& effects) {
    // The list is emptied before the handles are released, so a repeated call, such as Release
    // after a first hit, finds nothing to release twice.
    for (const ParticleSystemData& effect : std::exchange(effects, {})) effect.Release();
}

}  // namespace

void BaseballController::Describe(Schema& schema) {
    DESCRIBE_FIELDS(BaseballSprite);
}

void BaseballController::OnCreate() {
    baseballBody = GetComponent<Body>();
    // OnContact is virtual, so the call lands in the derived class.
    baseballBody->AddContactHandler({this, &BaseballController::OnContact});
}

void BaseballController::Initialize() {
    // The sprite goes by BaseballTypeName, while the effects and Is() go by
    // CurrentSkillParam.MainType.
    if (const BaseballData* row = RowOf(BaseballTypeName)) BaseballSprite->SetImage(row->SpriteName);
    BaseballSprite->SetEnabled(true);
    destroy = false;
    activeBaseball = dropBaseball = true;
    // Drop moves this copy and writes it to the object, so it has to start from where the pool put
    // the ball.
    currentPosition = Position();
    baseballBody->SetGravityScale(kDropGravityScale);
    baseballBody->SetMask(kFlightMask);
    CurrentSkillParam.LastHitZombieController = nullptr;
    CurrentSkillParam.LastHitZombieControllerList.clear();
    CurrentSkillParam.LastHitBlockObjectList.clear();
}

void BaseballController::Release() {
    // Assigns a fresh state over the base part, so a new field in BaseballState is reset without
    // further code. Members of the controller itself, such as PickMine in CurrentSkillParam, have
    // to be reset by hand.
    static_cast<BaseballState&>(*this) = {};
    CurrentSkillParam.PickMine = false;
    if (mineObject) mineObject->SetActive(false);
    DisableTrailEffectParticle();
    DisableFollowEffectParticle();

    Body& body = *baseballBody;
    // The body isn't part of that state: whatever a kind of ball or a hit changed on it has to be
    // put back here, or the next ball from the pool would inherit it.
    body.SetUpdateBody(false);
    body.SetLinearDamping(0);
    body.SetAngularDamping(0);
    body.SetIgnoreGravity(false);
    body.SetFixedRotation(false);
    body.SetGravityScale(1);
    body.FirstFixture().SetRadius(kRadius);
    body.SetCategory(kPlayerCategory);
    body.SetMask(kGroundMask);
    body.SetRestitution(kRestitution);
    body.SetFriction(kFriction);
    body.SetType(BodyType::Static);
    body.SetSensor(true);
    body.SetPose(kParkingPlace, 0);
    GetObject()->SetLocalScale(1);
    GetObject()->SetLocalAngle(0);
    GetObject()->SetLocalPosition(kParkingPlace);
}

bool BaseballController::IsPlantedMine() const {
    return Is(BallKind::kMine) && CurrentSkillParam.PickMine;
}

void BaseballController::SetIsHit(bool hit) {
    if (isBigBall) {
        // It has done its work, and turns heavy and sluggish.
        baseballBody->SetGravityScale(1.6f);
        baseballBody->SetRestitution(0);
        baseballBody->SetFriction(0.9f);
        baseballBody->SetLinearDamping(1);
        baseballBody->SetAngularDamping(1);
    }
    // A drill ball is never marked as hit, so nothing it strikes starts its countdown; UpdateEnd
    // ends it once it rests.
    if (Is(BallKind::kPenetration)) return;
    isHit = hit;
    // A mine is marked but gets no countdown and keeps its trail.
    if (Is(BallKind::kMine)) return;
    // A bomb gets 0.2 seconds and keeps its trail; other balls get 1 second and lose it.
    hitDestroyTime = Is(BallKind::kBomb) ? kFuseSeconds : kLingerSeconds;
    if (!Is(BallKind::kBomb)) DisableTrailEffectParticle();
}

void BaseballController::HandToPhysics() {
    dropBaseball = false;
    baseballBody->SetSensor(false);
    baseballBody->SetUpdateBody(true);
    baseballBody->SetType(BodyType::Dynamic);
}

void BaseballController::SetBaseballHit(bool launched) {
    constexpr float kStillSpeed = 0.02f;
    // The body has to be dynamic before the impulse, which would not move a static one.
    HandToPhysics();
    // A ball at rest or flying left gets the impulse; one that already moves right at 3 keeps its
    // flight.
    if (baseballBody->Velocity().x <= kStillSpeed) ApplyLaunchImpulse();
    baseballHit = launched;
    SetTrailEffectParticle();
}

void BaseballController::SetCreateMonster(bool thrown) {
    // Passing false only clears the mark and doesn't take the ball back from physics.
    if (thrown) HandToPhysics();
    createMonster = thrown;
}

void BaseballController::ApplyLaunchImpulse() {
    // Cleared here so that an impulse that was also due in the next step isn't given twice.
    updateLinearImpulse = false;
    baseballBody->ApplyImpulse(BaseballImpulse);
    // Split, pitched and thrown balls draw no guide line.
    if (!IsSplit() && !IsPitching() && !CreateMonster()) GamePlaySystem::instance->DrawGuideLine(*this);
}

void BaseballController::SetEffectParticle(Vec3 position) const {
    const BaseballData* row = RowOf(CurrentSkillParam.MainType);
    // Three units are taken off z, so an effect asked for at depth 0 appears at -3.
    if (row) ParticleSystemManager::instance->SpawnParticleSystem(row->HitEffect, position - Vec3(0, 0, kEffectDepth));
}

void BaseballController::CloneSkillParam(const SKillParameters& source) {
    source.Clone(CurrentSkillParam);
}

void BaseballController::SetTrailEffectParticle() {
    if (const BaseballData* row = RowOf(CurrentSkillParam.MainType)) AddTrailEffect(row->TrailEffect);
}

void BaseballController::AddTrailEffect(std::string_view name) {
    trailEffectParticleData.push_back(ParticleSystemManager::instance->SpawnParticleSystem(
        name, GetObject(), Vec3(0), ParticleSystemManager::kUsualLifeSeconds, true, false));
}

void BaseballController::AddFollowEffect(std::string_view name) {
    followEffectParticleData.push_back(ParticleSystemManager::instance->SpawnParticleSystem(
        name, GetObject(), {0, 0, kEffectDepth}, ParticleSystemManager::kUsualLifeSeconds, true, true));
}

void BaseballController::SetFollowEffectParticle() {
    if (const BaseballData* row = RowOf(CurrentSkillParam.MainType)) AddFollowEffect(row->FollowEffect);
}

void BaseballController::DisableTrailEffectParticle() {
    ReleaseAll(trailEffectParticleData);
}

void BaseballController::DisableFollowEffectParticle() {
    ReleaseAll(followEffectParticleData);
}

void BaseballController::OnPhysicsStep() {
    if (MainRoot::IsPaused() || !ActiveBaseball()) return;
    // The delay runs only while a zombie is due. CreateSpawnZombie releases the ball, which sets
    // `destroy`, so the next line ends the step.
    if (SpawnZombie() && (spawnZombieDelaySec -= Clock::Delta()) <= 0) CreateSpawnZombie();
    if (destroy) return;
    // The wait covers the drop as well, and a thrown ball that isn't hit runs out of it too.
    if (!baseballHit && (baseballHitDelaySec -= Clock::Delta()) <= 0) SetDestroy(true);
    // Until physics takes over, the object leads and the body follows, so that contacts are found
    // at the right place.
    if (!baseballBody->UpdateBody()) baseballBody->SetPose(Position(), 0);
    // A dropping ball skips the end checks below; only the wait above can finish it.
    if (dropBaseball) return Drop();

    if (UpdateLinearImpulse()) ApplyLaunchImpulse();
    // A boss that carries its ball along a path of its own turns it too.
    if (!baseballBody->UpdateBody() && createMonster)
        baseballBody->SetPose(Position(), GetObject()->Angle() * kDegToRad);
    if (Is(BallKind::kBomb) && isHit) UpdateBomb();
    if (IsPlantedMine()) UpdateMine();
    if (isMagnet) PullCoins();
    if (Is(BallKind::kPenetration)) SweepThrough();
    UpdateEnd();
}

void BaseballController::Drop() {
    const float step = Clock::Delta();
    // Speed changes before position. With a step of 0.02, vel.y loses 0.02 * 28 * 0.6 = 0.336.
    vel.y += step * gravity * kDropGravityScale;
    // The centre touches at -7.3, a radius of 0.7 above the street at -8. A ball that already
    // rises is left alone, so one bounce isn't answered twice.
    if (currentPosition.y <= baseballCB.y && vel.y <= 0) PrepareContact();
    if (dropCollision) Bounce();
    // Cuts the speed itself and not just this move: 150 at a step of 0.02 would go 3 units, so it
    // becomes 100.
    if (const float move = glm::length(vel) * step; move > kLongestStep) vel *= kLongestStep / move;
    currentPosition += vel * step;
    GetObject()->SetXY(currentPosition);
}

void BaseballController::PrepareContact() {
    dropCollision = true;
    rA = contactPoint;
    rB = contactPoint - baseballCB;
    // The impulse that changes the speed along the normal by 1, about 15.4 with the default mass.
    normalMass = invMass > 0 ? 1 / invMass : 0;
    // Neither the ball, which doesn't spin while it drops, nor the street adds to the speed at the contact.
    const Vec2 tangent(localNormal.y, -localNormal.x);
    // With the normal straight up, the tangent is (1, 0), rB is (0, -0.7) and the cross product
    // 0.7. That gives 0.065 + 0.265 * 0.49, about 0.195, and a tangentMass of about 5.13.
    const float rollingMass = invMass + invI * Cross(rB, tangent) * Cross(rB, tangent);
    tangentMass = rollingMass > 0 ? 1 / rollingMass : 0;
    const float closing = glm::dot(localNormal, vel);
    // Falling at 10, the ball is to leave at 7; at 0.8 it gets 0 and stays down.
    velocityBias = closing < -kRestSpeed ? -kRestitution * closing : 0;
}

void BaseballController::Bounce() {
    const Vec2 tangent(localNormal.y, -localNormal.x);
    for (int i = 0; i < kBounceIterations; ++i) {
        // Friction is limited by the push of the pass before, as the normal part is solved after
        // it.
        const float grip = kStreetFriction * normalImpulse;
        const float friction =
            std::clamp(tangentImpulse - tangentMass * (glm::dot(vel, tangent) - tangentSpeed), -grip, grip);
        // The total is clamped and only its change is applied, so a later pass can take back what
        // an earlier one gave too much.
        vel += invMass * (friction - std::exchange(tangentImpulse, friction)) * tangent;
        // The street can push but not pull, so the total stays at 0 or above. For a fall at 10
        // with no push so far, the first pass adds 17 to vel.y and leaves it at 7.
        const float push = std::max(normalImpulse - normalMass * (glm::dot(vel, localNormal) - velocityBias), 0.0f);
        vel += invMass * (push - std::exchange(normalImpulse, push)) * localNormal;
    }
    dropCollision = false;
}

void BaseballController::UpdateEnd() {
    const Vec3 position = Position();
    const bool gone = position.y <= kLowestY || position.y >= kHighestY ||
                      (isPowerShot && position.x > GamePlaySystem::instance->TargetCameraPosition() + kPowerShotRange);
    // Bombs and mines lie in wait.
    const bool resting =
        glm::length(baseballBody->Velocity()) <= kRestSpeed && !Is(BallKind::kBomb) && !Is(BallKind::kMine);
    // Runs once, at the first rest after a hit. From then on the ball meets only the ground, and
    // its countdown goes on even if it moves again.
    if (resting && isHit && !std::exchange(destroyEvent, true)) baseballBody->SetMask(kGroundMask);
    // The time is taken off only once both flags are set, so a ball that still flies after its hit
    // loses none.
    const bool lingered = isHit && destroyEvent && (hitDestroyTime -= Clock::Delta()) <= 0;
    // Leaving the field ends any ball at once, hit or not. The last case is for a drill ball,
    // which has no countdown.
    if (gone || lingered || (resting && baseballHit && Is(BallKind::kPenetration))) {
        SetDestroy(true);
        destroyEvent = true;
    }
}

void BaseballController::CreateSpawnZombie() {
    MonsterManager& monsters = *MonsterManager::instance;
    if (const auto zombie = monsters.CreateMonster(SpawnZombieID)) {
        zombie->SetCurrentLine(createLine);
        monsters.LetOutOfBox(*zombie, spawnZombieCreatePos);
    }
    // Has to come last, since it wipes the line and the place used above. The ball goes back even
    // if no monster was made.
    Release();
}
