#pragma once

#include "engine/scene/component.h"

class Body;

/// The arcade batter's body, which runs and jumps upright; the figure follows it.
class ArcadePlayerBodyComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<Body> PlayerBody() const { return playerBody; }

    Ref<Object> ArcadePlayerObject;

private:
    Ref<Body> playerBody;
};
