#pragma once

#include "engine/scene/component.h"

class ArcadeFootBodyComponent;
class Body;

/// The arcade batter's body, which runs and jumps upright; the figure follows it. Each foot has a small body of its
/// own that rides on it.
class ArcadePlayerBodyComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<Body> PlayerBody() const { return playerBody; }
    /// Whether the body is in the air after a jump, for whoever steers it to keep.
    bool Jumping() const { return jumping; }
    void SetJumping(bool value) { jumping = value; }

    Ref<Object> ArcadePlayerObject;
    Ref<ArcadeFootBodyComponent> LeftFootBody, RightFootBody;

private:
    Ref<Body> playerBody;
    bool initialized = false;
    bool jumping = false;
};
