#pragma once

#include "zombies/zombie_part_component.h"

/// A shield that follows `ZombieShieldObject`. A ball on it counts as a hit on the body.
class ZombiebodyShieldComponent : public ZombiePartComponent {
public:
    void Describe(Schema& schema) override;
    void OnPhysicsStep() override;
    /// Also makes it a sensor, so that it blocks nothing.
    void DisableCollider() override;

    void OnShieldBodyHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit);

    Ref<Object> ZombieShieldObject;

protected:
    Ref<Body>& PartBody() override { return zombieShieldBody; }
    const Ref<Body>& PartBody() const override { return zombieShieldBody; }

private:
    Ref<Body> zombieShieldBody;
};
