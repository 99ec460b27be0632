#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Renderer;
class Schema;

/// The look of a lit bomb, on a zombie's head or rolling loose: it pulses from one colour to another.
struct LitBomb {
    /// This near the stop line, a bomb reaches the batter.
    static constexpr float kBatterReach = 2.5f;

    void Describe(Schema& schema);
    void Pulse();

    Ref<Renderer> HelmetMesh;
    Color DefaultHelmetColor = Color::Grey(0.5f);
    Color LoopHelmetColor;
    float HelmetColorDuration = 0.2f;
    float HelmetColorLifeTime = 0;
};
