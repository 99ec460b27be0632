#pragma once

#include "engine/scene/component.h"

/// Lets a scene set the world's gravity: `<PhysicsSettings gravity="0 -28"/>`.
class PhysicsSettings : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;

private:
    Vec2 gravity_{0, -28};
};
