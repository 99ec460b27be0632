#pragma once

#include "zombies/walking/shielded_zombie_component.h"

/// A riot policeman, with a shield and a helmet that is easier to knock off from above.
class PoliceZombieComponent : public ShieldedZombieComponent {
public:
    void Describe(Schema& schema) override;

protected:
    float TopBreakingHealth() const override { return kLooseHelmetHealth; }
    bool CanLoseArm() const override { return ZombieArmRenderer != nullptr; }
};
