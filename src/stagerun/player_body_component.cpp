/*
 * Hands the motion of the body and head colliders over to a bone: OnStart switches off what would
 * move each body by itself, and OnPhysicsStep then writes its pose anew at every step.
 */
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

void PlayerBodyComponent::Follow(Body& body) {
    body.SetUpdateBody(false);
    body.SetIgnoreGravity(true);
    body.SetFixedRotation(true);
}

void PlayerBodyComponent::FollowBone(Body& body, Vec2 offset) {
    SetPosition(bone_->Position());
    GetObject()->SetRotation(bone_->Rotation());
    // The offset is added as it is, not turned with the bone, and the body keeps angle 0 while the
    // object takes the bone's rotation.
    body.SetPose(Vec2(bone_->Position()) + offset, 0);
}

void PlayerBodyComponent::OnStart() {
    playerBody = GetComponent<Body>();
    Follow(*playerBody);
}

void PlayerBodyComponent::OnPhysicsStep() {
    FollowBone(*playerBody, Vec2(0));
}

void PlayerHeadComponent::OnStart() {
    playerHead = GetComponent<Body>();
    headCollider = playerHead->FirstFixture();
    Follow(*playerHead);
}

void PlayerHeadComponent::OnPhysicsStep() {
    FollowBone(*playerHead, headCollider.Offset());
}
