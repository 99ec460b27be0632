#pragma once

#include "zombies/walking/hopping_zombie_component.h"

/// Bounces in on a hopper ball, under rabbit ears that have a collider of their own.
class HoppityZombieComponent : public HoppingZombieComponent {
public:
    void Describe(Schema& schema) override;

protected:
    /// Neither the siren nor a stun holds its bookkeeping up.
    void UpdateWalk() override { AttackUpdate(); }
};
