#pragma once

#include "engine/scene/component.h"

/// Jolts the main camera when the effect that holds it starts to play, so that a blast is felt as well as seen. Only
/// an effect that goes off within the picture shakes it: one played out of sight, or to warm up the caches, does not.
class CameraShakeComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override;

    /// Ends any shake that is running, and starts one. `strength` in world units.
    static void Shake(float seconds, float strength, int joltsPerSecond);

    float seconds = 0.4f;
    /// The largest jolt, in world units.
    float strength = 1;
    int joltsPerSecond = 20;
};
