/*
 * Holds a foot's body at the x of the foot's bone and a fixed distance above the height that the
 * caller gives, ignoring the bone's own height.
 */
#include "screens/startup/arcade/arcade_foot_body_component.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ArcadeFootBodyComponent);

namespace {

/// From the ground's top to the body's centre, in world units.
constexpr float kAboveGround = 1.48f;

}  // namespace

void ArcadeFootBodyComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(FootObject);
}

void ArcadeFootBodyComponent::OnCreate() {
    if (footPhysicsBody) return;
    footPhysicsBody = GetComponent<Body>();
    footPhysicsBody->SetUpdateBody(false);
    footPhysicsBody->SetFixedRotation(true);
    footPhysicsBody->SetSleepingAllowed(false);
}

void ArcadeFootBodyComponent::FixedPhysicsUpdate(float height) {
    // With a height of 2 the body's centre lies at 3.48.
    footPhysicsBody->SetPosition({FootObject->Position().x, height + kAboveGround});
}
