/*
 * Keeps the manhole cover and its body on their bone at each physics step, once the set-up has
 * filled `zombieManhole`.
 */
#include "zombies/zombie_manhole_component.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(ZombieManholeComponent);

void ZombieManholeComponent::Describe(Schema& schema) {
    ZombiePartComponent::Describe(schema);
    DESCRIBE_FIELDS(ZombieManholeObject);
}

void ZombieManholeComponent::OnPhysicsStep() {
    if (zombieManhole && ZombieManholeObject) Follow(*ZombieManholeObject);
}
