#pragma once

#include "zombies/walking/helmeted_zombie_component.h"

/// A constable: he runs when told to, and stands still once the stage is won as well as lost.
class UKPoliceZombieComponent : public HelmetedZombieComponent {
public:
    void Describe(Schema& schema) override;
    void RunZombie() override { SetBool("Run", true); }

protected:
    float TopBreakingHealth() const override { return kLooseHelmetHealth; }
    bool IsStageOver() const override;
};
