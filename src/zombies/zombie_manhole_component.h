#pragma once

#include "zombies/zombie_part_component.h"

/// The cover that a manhole zombie hides under; it follows `ZombieManholeObject`.
class ZombieManholeComponent : public ZombiePartComponent {
public:
    void Describe(Schema& schema) override;
    void OnPhysicsStep() override;

    Ref<Object> ZombieManholeObject;

protected:
    Ref<Body>& PartBody() override { return zombieManhole; }
    const Ref<Body>& PartBody() const override { return zombieManhole; }

private:
    /// The cover's body.
    Ref<Body> zombieManhole;
};
