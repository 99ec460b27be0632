#pragma once

#include "engine/core/clock.h"
#include "engine/render/affine.h"

/// Where something stood before the last tick, so that it can be drawn part of the way to where it stands now.
class PoseHistory {
public:
    /// Call it just before the clock advances.
    void Remember(const Affine& pose) {
        previous_ = pose;
        tick_ = Clock::Ticks();
    }

    /// What has only just appeared, turned about, or moved further than `jump`, is drawn where it is, and what stood
    /// still exactly where it stands: mixed with itself, a pose would wander by rounding from one picture to the next.
    Affine Towards(const Affine& now, float fraction, float jump) const {
        if (fraction >= 1 || tick_ != Clock::Ticks() - 1 || previous_ == now) return now;
        const bool turned = glm::dot(previous_.x, now.x) < 0 || glm::dot(previous_.y, now.y) < 0;
        if (turned || glm::distance(previous_.origin, now.origin) > jump) return now;
        return {glm::mix(previous_.x, now.x, fraction), glm::mix(previous_.y, now.y, fraction),
                glm::mix(previous_.origin, now.origin, fraction)};
    }

private:
    Affine previous_;
    int64_t tick_ = -2;
};
