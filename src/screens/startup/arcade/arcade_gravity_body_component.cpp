/*
 * Carries a body along with the batter in x alone, writing its position each time
 * FixedPhysicsUpdate is called.
 */
#include "screens/startup/arcade/arcade_gravity_body_component.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ArcadeGravityBodyComponent);

void ArcadeGravityBodyComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(PlayerBodyObject, OffsetPositionX);
}

void ArcadeGravityBodyComponent::OnCreate() {
    if (playerPhysicsBody) return;
    playerPhysicsBody = GetComponent<Body>();
    playerPhysicsBody->SetUpdateBody(false);
    playerPhysicsBody->SetFixedRotation(true);
    playerPhysicsBody->SetSleepingAllowed(false);
}

void ArcadeGravityBodyComponent::FixedPhysicsUpdate() {
    // A batter at x 10 with an offset of 0.5 puts the body at 10.5. Its own y is written back
    // unchanged.
    playerPhysicsBody->SetPosition({PlayerBodyObject->Position().x + OffsetPositionX, playerPhysicsBody->Position().y});
}
