#pragma once

#include <vector>

#include "engine/core/math.h"

/// A Catmull-Rom line through points, measured so that it can be travelled at an even speed.
class Spline {
public:
    /// Needs one point at least.
    explicit Spline(std::vector<Vec3> points);

    /// The point after `share` (0 to 1) of the length.
    Vec3 At(float share) const;

private:
    Vec3 AtKnot(float knot) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;
};
