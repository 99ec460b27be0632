#pragma once

#include "zombies/walking/shielded_zombie_component.h"

/// A bare-headed zombie in a dustbin, with the lid for a shield.
class TrashZombieComponent : public ShieldedZombieComponent {
protected:
    bool CanLoseArm() const override { return ZombieArmRenderer != nullptr; }
};
