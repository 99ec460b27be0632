#pragma once

#include "engine/scene/component.h"

class Body;

/// Carries a physics body along with a bone of the batter, so that balls can hit him.
class PlayerBodyComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnPhysicsStep() override;

protected:
    Ref<Object> bone_;

private:
    Ref<Body> body_;
};

/// The same for his head.
class PlayerHeadComponent : public PlayerBodyComponent {
public:
    void Describe(Schema& schema) override;
};
