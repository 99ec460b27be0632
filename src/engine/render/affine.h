#pragma once

#include "engine/core/math.h"

/// Where a flat thing lies in the plane: the images of its two axes and of its origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scale(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
    /// Anticlockwise.
    static Affine Rotation(float degrees) {
        const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
        return {{c, s}, {-s, c}, {0, 0}};
    }

    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    /// `inner` applies first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    /// Negative when mirrored, zero when flattened to a line.
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    bool operator==(const Affine&) const = default;
};
