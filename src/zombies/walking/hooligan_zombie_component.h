#pragma once

#include "zombies/walking/helmet_zombie_component.h"

/// Runs in and drops to a walk near its stop position. It keeps its arms, and has a helmet only with a variant.
class HooliganZombieComponent : public HelmetZombieComponent {
public:
    void Describe(Schema& schema) override;
    void SetActivate(bool active) override;

    /// How far before its stop position it starts to walk.
    float WalkFalgValue = 25;

protected:
    /// Drops to a walk once within `WalkFalgValue` of its stop position.
    void AfterBaseFrame() override;
    bool WearsHelmet() const override { return HelmetType > 0 && IsShown(helmet_); }
    bool CanLoseArm() const override { return false; }
    bool KnocksWhenDead() const override { return false; }

private:
    bool isRun = false;
};
