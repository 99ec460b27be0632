/*
 * Registers a receiver that exposes OnLandingFinish by name with an empty body, so the event ends
 * here.
 */
#include "zombies/zombie_animation_event_component.h"

#include "engine/scene/schema.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(ZombieAnimationEventComponent);

void ZombieAnimationEventComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ParentController);
    DESCRIBE_METHOD(OnLandingFinish);
}
