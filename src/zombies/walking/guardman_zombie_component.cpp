/*
 * Binds the headgear and its collider script, so that the inherited knock-off also disables that
 * collider and lets the debris topple.
 */
#include "zombies/walking/guardman_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(GuardmanZombieComponent);

void GuardmanZombieComponent::Describe(Schema& schema) {
    HelmetedZombieComponent::Describe(schema);
    schema.Field("ZombieHelmetRenderer", helmet_);
    DESCRIBE_FIELDS(ZombieHelmetScript);
}
