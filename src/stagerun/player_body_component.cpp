#include "stagerun/player_body_component.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(PlayerBodyComponent);
REGISTER_COMPONENT(PlayerHeadComponent);

void PlayerBodyComponent::Describe(Schema& schema) {
    schema.Field("PlayerBodyObject", bone_);
}

void PlayerHeadComponent::Describe(Schema& schema) {
    schema.Field("PlayerHeadObject", bone_);
}

void PlayerBodyComponent::OnStart() {
    body_ = GetComponent<Body>();
    body_->SetDrivesObject(false);
    body_->SetIgnoreGravity(true);
    body_->SetFixedRotation(true);
}

void PlayerBodyComponent::OnPhysicsStep() {
    SetPosition(bone_->Position());
    GetObject()->SetRotation(bone_->Rotation());
    body_->SetPose(bone_->Position(), 0);
}
