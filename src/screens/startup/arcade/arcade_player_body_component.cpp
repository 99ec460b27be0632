#include "screens/startup/arcade/arcade_player_body_component.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ArcadePlayerBodyComponent);

void ArcadePlayerBodyComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ArcadePlayerObject);
}

void ArcadePlayerBodyComponent::OnCreate() {
    playerBody = GetComponent<Body>();
    playerBody->SetDrivesObject(false);
    playerBody->SetFixedRotation(true);
}

void ArcadePlayerBodyComponent::OnPhysicsStep() {
    GetObject()->SetXY(playerBody->Position());
    ArcadePlayerObject->SetPosition(Position());
}
