/*
 * Registers the component; all its behaviour is inherited from BasicZombieComponent.
 */
#include "zombies/walking/pumpkin_zombie_component.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(PumpkinZombieComponent);
