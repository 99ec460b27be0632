#pragma once

#include "zombies/walking/basic_zombie_component.h"

/// A citizen turned zombie. It has eyes only for the batter, attacks at once each time it arrives, and goes on
/// attacking while stunned.
class CitizenZombieComponent : public BasicZombieComponent {
public:
    void AttackUpdate() override;

protected:
    void UpdateWalk() override;
    bool CanLoseArm() const override { return false; }
    bool KnocksWhenDead() const override { return true; }
};
