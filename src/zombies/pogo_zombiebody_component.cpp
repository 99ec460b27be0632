#include "zombies/pogo_zombiebody_component.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(PogoZombiebodyComponent);

namespace {

/// The rider's feet are this far above the body's origin, which is the tip of the stick.
constexpr float kPegHeight = 1.5f;

}  // namespace

void PogoZombiebodyComponent::Describe(Schema& schema) {
    ZombiebodyComponent::Describe(schema);
    DESCRIBE_FIELDS(PogoRoot);
}

void PogoZombiebodyComponent::OnSetUp() {
    if (!RagdollZombie) LetSkeletonLead();
}

void PogoZombiebodyComponent::CopyBodyTransformData() {
    TakeBodyPose(kPegHeight);
}

void PogoZombiebodyComponent::bodyTransformData() {
    FallWithGravityBody();
    Follow(*ZombiebodyObject, {0, PogoRoot->LocalPosition().y});
}
