#pragma once

#include "engine/physics/fixture.h"

/// A snapshot of two touching shapes as one of them sees it, free to keep. A default one stands for "no contact".
struct Contact {
    explicit operator bool() const { return static_cast<bool>(own); }

    Fixture own;
    Fixture other;
    /// 0 when a sensor takes part; `point` is then midway between the shapes' centres.
    int pointCount = 0;
    /// The first point, in the world.
    Vec2 point;
    /// Points from the other shape towards the own one: straight up for a crate that lies on the ground.
    Vec2 normal;
};
