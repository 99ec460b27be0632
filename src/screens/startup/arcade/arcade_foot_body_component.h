#pragma once

#include "engine/scene/component.h"

class Body;

/// A small body that rides under one of the arcade batter's feet; he looks for the ground from it.
class ArcadeFootBodyComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;

    /// Puts the body under its foot, `height` above the ground's top.
    void FixedPhysicsUpdate(float height);

    Ref<Body> FootPhysicsBody() const { return footPhysicsBody; }

    /// The foot's bone.
    Ref<Object> FootObject;

private:
    Ref<Body> footPhysicsBody;
};
