/*
 * Sets up a zombie part's body, switches its contact with balls and moves it along with a bone.
 */
#include "zombies/zombie_part_component.h"

#include "engine/scene/schema.h"
#include "zombies/zombie_controller.h"

namespace {

constexpr int kGroundMask = 1;
constexpr int kGroundAndBallsMask = 3;

}  // namespace

void ZombiePartComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ParentController);
}

void ZombiePartComponent::Start() {
    // This is a reference to the derived class's own field, so the assignment below fills that
    // field.
    Ref<Body>& body = PartBody();
    if (body) return;
    body = GetComponent<Body>();
    body->SetOwner(ParentController);
    OnSetUp();
}

void ZombiePartComponent::DisableCollider() {
    // `GetBody` also finds the body before the set-up, when the part's field is still empty.
    GetBody()->SetMask(kGroundMask);
}

void ZombiePartComponent::EnableCollider() {
    GetBody()->SetMask(kGroundAndBallsMask);
}

void ZombiePartComponent::Retire() {
    DisableCollider();
    destroy = true;
}

void ZombiePartComponent::LetSkeletonLead() {
    const Ref<Body>& body = PartBody();
    body->SetUpdateBody(false);
    body->SetIgnoreGravity(true);
    body->SetFixedRotation(true);
}

void ZombiePartComponent::Follow(const Object& bone, Vec2 offset) {
    const Vec3 place = bone.Position();
    SetPosition(place);
    // The body does not move the object once the skeleton leads, so both are placed.
    PartBody()->SetPose(Vec2(place) + offset, 0);
}
