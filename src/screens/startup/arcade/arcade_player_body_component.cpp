/*
 * Copies the body's position to this object at each physics step and from there to the batter's
 * figure.
 */
#include "screens/startup/arcade/arcade_player_body_component.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "screens/startup/arcade/arcade_foot_body_component.h"

REGISTER_COMPONENT(ArcadePlayerBodyComponent);

void ArcadePlayerBodyComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ArcadePlayerObject, LeftFootBody, RightFootBody);
}

void ArcadePlayerBodyComponent::OnCreate() {
    if (initialized) return;
    playerBody = GetComponent<Body>();
    playerBody->SetUpdateBody(false);
    playerBody->SetFixedRotation(true);
    initialized = true;
}

void ArcadePlayerBodyComponent::OnPhysicsStep() {
    // Until OnCreate has run there is no body to read.
    if (!initialized) return;
    // The object moves first because the figure takes its position; the other way round the figure
    // would trail by a step.
    GetObject()->SetXY(playerBody->Position());
    ArcadePlayerObject->SetPosition(Position());
}
