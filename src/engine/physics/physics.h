#pragma once

#include <optional>
#include <vector>

#include "engine/physics/fixture.h"

struct RayHit {
    Fixture fixture;
    Vec2 point;
    Vec2 normal;
    float fraction = 0;  // of the ray's length
};

/// The physics world as a whole. Queries see sensors too, but no body that is out of the world.
class Physics {
public:
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    static bool IsStepping();
    /// Off, the world stands still; physics-step hooks still run and edits still apply.
    static void SetStepping(bool stepping);

    /// Every fixture that the ray enters, nearest first.
    static std::vector<RayHit> RayCastAll(Vec2 from, Vec2 to);
    static std::optional<RayHit> RayCast(Vec2 from, Vec2 to);
    /// The fixtures whose bounds meet the box.
    static std::vector<Fixture> QueryBox(Vec2 lower, Vec2 upper);

    static int BodyCount();
};
