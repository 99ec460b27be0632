#pragma once

#include "engine/scene/component.h"

/// While enabled, lets a bone hang and trail behind its own motion. It is only for the look: nothing collides with it.
class LimpLimb : public Component {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override { lastPlace_ = Position(); }
    void OnPhysicsStep() override;

private:
    /// The way the limb's picture points, in degrees.
    float pointing_ = -90;
    /// How far its joint lets it turn either way, in degrees.
    float limit_ = 100;
    Vec2 lastPlace_{0};
};
