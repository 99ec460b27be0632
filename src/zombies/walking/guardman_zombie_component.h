#pragma once

#include "zombies/walking/helmeted_zombie_component.h"

/// A palace guard, whose bearskin has a collider of its own.
class GuardmanZombieComponent : public HelmetedZombieComponent {
public:
    void Describe(Schema& schema) override;

protected:
    bool CanLoseArm() const override { return ZombieArmRenderer != nullptr; }
};
