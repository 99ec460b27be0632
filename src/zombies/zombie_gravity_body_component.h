#pragma once

#include "engine/scene/component.h"

class Body;

/// A small dynamic body under a zombie's feet. It is dragged along sideways and falls freely, and so gives a zombie
/// that appears in the air its height.
class ZombieGravityBodyComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override { Start(); }

    /// The set-up, which leaves the body switched off; only the first call does anything.
    void Start();
    /// Switches the body on at that place.
    void Release(Vec2 position);
    /// Brings the body under `ZombiebodyObject`, and answers its height in the world.
    float FixedPhysicsUpdate();

    Ref<Body> ZombiePhysicsBody() const { return zombiePhysicsBody; }

    Ref<Object> ZombiebodyObject;

private:
    Ref<Body> zombiePhysicsBody;
};
