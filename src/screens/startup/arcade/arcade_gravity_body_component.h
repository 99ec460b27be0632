#pragma once

#include "engine/scene/component.h"

class Body;

/// A body kept level with the arcade batter's own, a little ahead of or behind it.
class ArcadeGravityBodyComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;

    /// Brings the body to the batter's x, plus the offset; its height is its own.
    void FixedPhysicsUpdate();

    Ref<Body> PlayerPhysicsBody() const { return playerPhysicsBody; }

    Ref<Object> PlayerBodyObject;
    /// In world units, ahead of the batter's body.
    float OffsetPositionX = 0;

private:
    Ref<Body> playerPhysicsBody;
};
