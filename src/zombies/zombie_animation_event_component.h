#pragma once

#include "engine/scene/component.h"

class ZombieController;

/// Swallows `OnLandingFinish` for a model that shares a landing clip but whose zombie must not hear of its end.
class ZombieAnimationEventComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnLandingFinish() {}

    Ref<ZombieController> ParentController;
};
