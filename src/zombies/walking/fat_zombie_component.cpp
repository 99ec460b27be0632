/*
 * Only registers the component; its differences are the overrides in its header.
 */
#include "zombies/walking/fat_zombie_component.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(FatZombieComponent);
