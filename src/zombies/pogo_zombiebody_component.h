#pragma once

#include "zombies/zombiebody_component.h"

/// The trunk of a zombie on a pogo stick: it rides up and down with `PogoRoot`, and reports no landing.
class PogoZombiebodyComponent : public ZombiebodyComponent {
public:
    void Describe(Schema& schema) override;
    void CopyBodyTransformData() override;
    void bodyTransformData() override;
    /// Always with the launch's own lift.
    Routine ActiveExplosion(Vec2 vel, float modify) override { return ZombiebodyComponent::ActiveExplosion(vel, 1); }
    /// Keeps the gravity body.
    void DisableCollider() override { ZombiePartComponent::DisableCollider(); }

    Ref<Object> PogoRoot;

protected:
    void OnSetUp() override;
};
