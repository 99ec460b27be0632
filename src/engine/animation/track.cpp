/*
 * Prepares keys once, in the constructor, so that `At` only has to find the two around a time and
 * blend between them. Looping tracks are first laid out over several cycles, then slopes are set,
 * and last the keys that the range from 0 to 1 doesn't need are dropped.
 */
#include "engine/animation/track.h"

#include <cmath>

namespace {

/// The cycle with copies before and after it, so that a delay and the slopes find neighbours.
std::vector<TrackKey> Repeated(std::vector<TrackKey> cycle, float drift) {
    // The keys at 0 and 1 are the same moment of neighbouring cycles. One must go, or the next lap
    // would put two keys at one time and `SetSlopes` would divide by zero; the first inherits how
    // the last is approached.
    if (cycle.size() > 1 && cycle.front().time == 0 && cycle.back().time == 1) {
        drift = cycle.back().value - cycle.front().value;
        cycle.front().approach = cycle.back().approach;
        cycle.front().ease = cycle.back().ease;
        cycle.pop_back();
    }
    std::vector<TrackKey> keys;
    for (int lap = -3; lap <= 2; ++lap) {
        for (TrackKey key : cycle) {
            key.time += lap;
            key.value += lap * drift;
            keys.push_back(key);
        }
    }
    return keys;
}

void SetSlopes(std::vector<TrackKey>& keys) {
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        const float after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        // The harmonic mean is never steep enough to overshoot, and a turning point stays flat.
        keys[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

}  // namespace

Track::Track(std::vector<TrackKey> keys, bool loop, float delay, float drift) {
    if (loop) {
        // Leaves the part within one cycle: 1.25 becomes 0.25, and -0.25 becomes 0.75.
        delay -= std::floor(delay);
        if (keys.size() > 1 || drift != 0) keys = Repeated(std::move(keys), drift);
    }
    for (TrackKey& key : keys) key.time += delay;
    // Has to precede the trimming, while the outer keys still have neighbours.
    SetSlopes(keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Keeps the last key at or before 0 and the first at or after 1: of -1.75, -0.75, 0.25,
        // 1.25 and 2.25, the middle three stay.
        const bool tooEarly = i + 1 < keys.size() && keys[i + 1].time <= 0;
        const bool tooLate = i > 0 && keys[i - 1].time >= 1;
        if (!tooEarly && !tooLate) keys_.push_back(keys[i]);
    }
}

float Track::At(float time) const {
    if (keys_.empty()) return 0;
    const TrackKey* to = keys_.data();
    const TrackKey* last = to + keys_.size() - 1;
    if (time <= to->time) return to->value;
    if (time >= last->time) return last->value;
    while (to->time <= time) ++to;

    const TrackKey* from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float rise = to->value - from->value;
    switch (to->approach) {
        case Approach::Step: return from->value;
        case Approach::Eased: return from->value + rise * Eased(to->ease, t);
        case Approach::Smooth: break;
    }
    const float rest = 1 - t;
    // A cubic Hermite curve; `span` converts slopes per unit of time into slopes per unit of `t`.
    return from->value + rise * t * t * (3 - 2 * t) + span * t * rest * (from->slope * rest - to->slope * t);
}

float Track::Unwrapped(float time) const {
    const float laps = std::floor(time);
    // At 2.25 this is `At(0.25)` plus twice the travel of a cycle; at -0.25 it is `At(0.75)` less
    // one.
    return At(time - laps) + laps * (At(1) - At(0));
}
