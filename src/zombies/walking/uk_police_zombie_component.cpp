/*
 * Registers the kind, binds the template's HelmetMesh to helmet_, and widens the stage-over test
 * to include GameReason::Success beside whatever the base counts.
 */
#include "zombies/walking/uk_police_zombie_component.h"

#include "data/main_root.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(UKPoliceZombieComponent);

void UKPoliceZombieComponent::Describe(Schema& schema) {
    HelmetedZombieComponent::Describe(schema);
    schema.Field("HelmetMesh", helmet_);
}

bool UKPoliceZombieComponent::IsStageOver() const {
    return HelmetedZombieComponent::IsStageOver() || MainRoot::CurrentGame() == GameReason::Success;
}
