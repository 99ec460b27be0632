#pragma once

#include "zombies/walking/basic_zombie_component.h"

/// A scarecrow with a lantern for a head. It behaves as the plain walker does.
class PumpkinZombieComponent : public BasicZombieComponent {};
