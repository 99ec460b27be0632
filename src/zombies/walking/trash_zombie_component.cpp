/*
 * Registers the component; the shield and attack handling come from ShieldedZombieComponent.
 */
#include "zombies/walking/trash_zombie_component.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(TrashZombieComponent);
