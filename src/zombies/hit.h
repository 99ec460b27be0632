#pragma once

#include "engine/physics/contact.h"

/// Where a ball met a zombie. An empty one, `{}`, stands for damage that came without a ball: the bat, a mine, fire.
struct Hit {
    explicit operator bool() const { return fA && fB; }

    /// The ball's fixture.
    Fixture fA;
    /// The fixture of the zombie's part.
    Fixture fB;
    /// Absent when the ball only overlapped the part.
    Contact contact;
};

/// The sum of the two bodies' velocities where they meet.
Vec2 VelocityAtImpact(const Hit& hit);
