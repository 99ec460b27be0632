#pragma once

#include "zombies/walking/helmet_zombie_component.h"

/// A heavy walker that keeps its arms, has a helmet only with a variant, and is thrown high by blasts.
class FatZombieComponent : public HelmetZombieComponent {
protected:
    static constexpr float kLaunchFactor = 1.7f;

    bool WearsHelmet() const override { return HelmetType > 0 && IsShown(helmet_); }
    bool CanLoseArm() const override { return false; }
    bool KnocksWhenDead() const override { return false; }
    float LaunchFactor() const override { return kLaunchFactor; }
};
