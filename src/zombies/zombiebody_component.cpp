/*
 * Moves a zombie's trunk, with either the skeleton or the physics leading. In each physics step a
 * body that updates itself, has been launched or is a ragdoll gives its pose to the zombie;
 * otherwise the bone's place goes to the body. The launch methods do not push the body themselves:
 * they make it dynamic, store an impulse and raise a flag, which `OnPhysicsStep` trades for one
 * push. Ground contact of a dynamic body goes to the controller as a landing.
 */
#include "zombies/zombiebody_component.h"

#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "zombies/zombie_controller.h"
#include "zombies/zombie_gravity_body_component.h"

REGISTER_COMPONENT(ZombiebodyComponent);

namespace {

constexpr float kLeastLaunchImpulse = 190;
constexpr float kMostLaunchImpulse = 240;
constexpr float kFlightGravityScale = 2;
constexpr float kTumbleDamping = 1;
/// In units a second.
constexpr float kRagdollSpeed = 2;

}  // namespace

void ZombiebodyComponent::Describe(Schema& schema) {
    ZombiePartComponent::Describe(schema);
    DESCRIBE_FIELDS(ZombiebodyObject, hopBone, GravityBody, RagdollZombie);
}

void ZombiebodyComponent::OnSetUp() {
    if (!RagdollZombie) {
        // The body's type at the set-up decides: a dynamic one leads, with gravity and free
        // rotation, and any other is held without either.
        const bool falls = zombieBody->IsDynamic();
        zombieBody->SetUpdateBody(falls);
        zombieBody->SetIgnoreGravity(!falls);
        zombieBody->SetFixedRotation(!falls);
    }
    zombieBody->AddContactHandler({this, &ZombiebodyComponent::OnContact});
}

bool ZombiebodyComponent::OnContact(Fixture own, Fixture other, const Contact& contact) {
    if (!RagdollZombie && zombieBody->IsDynamic() && IsGround(own, other)) ParentController->LandingZombie();
    return true;
}

void ZombiebodyComponent::OnPhysicsStep() {
    if (!zombieBody) return;
    if (zombieBody->UpdateBody()) return CopyBodyTransformData();
    if (!explosion && !RagdollZombie) return bodyTransformData();

    CopyBodyTransformData();
    // Exchanging the flag for false applies the impulse once and not in every step of the flight.
    if (std::exchange(updateExplosion, false)) {
        zombieBody->SetGravityScale(kFlightGravityScale);
        zombieBody->ApplyImpulse(explosionImpulse);
    }
    if (std::exchange(updateSimpleExplosion, false)) zombieBody->ApplyImpulse(explosionImpulse);
}

void ZombiebodyComponent::CopyBodyTransformData() {
    TakeBodyPose(0);
}

void ZombiebodyComponent::TakeBodyPose(float lift) {
    const Vec3 place(zombieBody->Position() + Vec2(0, lift), Position().z);
    // The zombie first, as this object may be its child.
    for (Object* object : {ParentController->GetObject(), GetObject()}) {
        object->SetPosition(place);
        object->SetAngle(Rotation());
    }
}

void ZombiebodyComponent::bodyTransformData() {
    if (!ZombiebodyObject) return;
    // The bone is lowered before `Follow` reads it, so that the body takes this step's height and
    // not the last one's.
    FallWithGravityBody();
    GetObject()->SetRotation(ZombiebodyObject->Rotation());
    Follow(*ZombiebodyObject, {0, hopBone ? hopBone->LocalPosition().y : 0});
}

void ZombiebodyComponent::FallWithGravityBody() {
    if (!GravityBody || !ParentController->activateMonster) return;
    ZombiebodyObject->SetXY({ZombiebodyObject->Position().x, GravityBody->FixedPhysicsUpdate()});
}

void ZombiebodyComponent::OnBodyHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    ParentController->OnBodyHit(skillParam, baseballPos, hit);
}

void ZombiebodyComponent::MakeDynamic() {
    Start();
    explosion = true;
    zombieBody->SetIgnoreGravity(false);
    zombieBody->SetType(BodyType::Dynamic);
    zombieBody->ResetMotion();
}

Routine ZombiebodyComponent::ActiveExplosion(Vec2 vel, float modify) {
    // The routine resumes a frame later, when the component may be gone, so this reference is
    // checked before a member is touched.
    const Ref<ZombiebodyComponent> alive = this;
    co_await NextFrame();
    if (!alive) co_return;
    MakeDynamic();
    zombieBody->ResetMass();
    updateExplosion = true;
    // With `vel` (50, 80), a `modify` of 1 gives (50, 190 to 240), dropping the 80; a `modify` of
    // 0.5 gives (25, 40).
    explosionImpulse = modify == 1 ? Vec2(vel.x, Random::Range(kLeastLaunchImpulse, kMostLaunchImpulse)) : vel * modify;
}

void ZombiebodyComponent::ActiveSimpleExplosion(Vec2 vel) {
    ActiveSimpleExplosionFixedRotation(vel);
    zombieBody->SetFixedRotation(false);
    zombieBody->SetLinearDamping(kTumbleDamping);
    zombieBody->SetAngularDamping(kTumbleDamping);
}

void ZombiebodyComponent::ActiveSimpleExplosionFixedRotation(Vec2 vel) {
    MakeDynamic();
    updateSimpleExplosion = true;
    explosionImpulse = vel;
}

void ZombiebodyComponent::DisableCollider() {
    ZombiePartComponent::DisableCollider();
    // Without it `FallWithGravityBody` returns at once and the bone keeps its own height.
    GravityBody = nullptr;
}

void ZombiebodyComponent::SetDefaultZombieState() {
    Start();
    EnableCollider();
    zombieBody->SetType(BodyType::Static);
    zombieBody->SetPosition({zombieBody->Position().x, ZombieController::kStreetY});
    LetSkeletonLead();
}

bool ZombiebodyComponent::Ragdolled() const {
    // The limit itself counts: a velocity of (1.2, 1.6) has the length 2 and gives true. Without a
    // body the answer is false.
    return zombieBody && glm::length(zombieBody->Velocity()) >= kRagdollSpeed;
}
