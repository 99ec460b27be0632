#pragma once

#include "zombies/walking/shielded_zombie_component.h"

/// A road worker behind a sign and under a hard hat. It keeps its arms.
class WorkerZombieComponent : public ShieldedZombieComponent {
public:
    void Describe(Schema& schema) override;

protected:
    bool CanLoseArm() const override { return false; }
};
