/*
 * Carries a head's collider on its bone and passes the hits on it to the controller. Unless it is
 * a ragdoll, each physics step follows the bone whatever the body's type, so a head made dynamic
 * to notice the ground is still carried. Contacts reach the controller as a landing only under
 * certain parents.
 */
#include "zombies/zombiehead_component.h"

#include "engine/scene/schema.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(ZombieheadComponent);

void ZombieheadComponent::Describe(Schema& schema) {
    ZombiePartComponent::Describe(schema);
    DESCRIBE_FIELDS(ZombieheadObject, Centre, RagdollZombie);
}

void ZombieheadComponent::OnSetUp() {
    if (!RagdollZombie) LetSkeletonLead();
    headCollider = zombieHeadBody->FirstFixture();
    zombieHeadBody->AddContactHandler({this, &ZombieheadComponent::OnContact});
}

bool ZombieheadComponent::OnContact(Fixture own, Fixture other, const Contact& contact) {
    const Ref<Object> parent = GetObject()->Parent();
    if (!parent || !IsGround(own, other)) return true;
    // The balloon's name must match in full and the body be dynamic; for the other family the
    // start of the name is enough, whatever the type.
    const bool hangsFromBalloon = parent->Name() == "BalloonParent" && zombieHeadBody->IsDynamic();
    if (hangsFromBalloon || parent->Name().starts_with("BrainZombie")) ParentController->LandingZombie();
    return true;
}

void ZombieheadComponent::OnPhysicsStep() {
    if (zombieHeadBody && !RagdollZombie) bodyTransformData();
}

void ZombieheadComponent::bodyTransformData() {
    if (!ZombieheadObject) return;
    GetObject()->SetAngle(0);
    Follow(*ZombieheadObject, Centre);
}

void ZombieheadComponent::OnHeadHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    ParentController->OnHeadHit(skillParam, baseballPos, hit);
}

void ZombieheadComponent::OnHeadTopHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    ParentController->OnHeadTopHit(skillParam, baseballPos, hit);
}

void ZombieheadComponent::SetDefaultZombieState() {
    Start();
    // Cleared first, as `OnPhysicsStep` follows the bone only without it; the call at the end then
    // places the head without waiting for a step.
    RagdollZombie = false;
    zombieHeadBody->SetType(BodyType::Static);
    LetSkeletonLead();
    bodyTransformData();
}

void ZombieheadComponent::ChangeDynamic() {
    GetBody()->SetType(BodyType::Dynamic);
    // Being carried gives it no velocity, and asleep it would miss the ground.
    GetBody()->SetSleepingAllowed(false);
}
