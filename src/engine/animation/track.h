#pragma once

#include <vector>

#include "engine/tween/ease.h"

/// How a track travels from the previous key to this one.
enum class Approach { Smooth, Eased, Step };

struct TrackKey {
    float time = 0;  ///< As a share of the clip's length.
    float value = 0;
    Approach approach = Approach::Smooth;
    Ease ease = Ease::Linear;
    float slope = 0;  ///< Worked out by the track.
};

/// One number's course through a clip. Smooth stretches form a spline that never overshoots its keys, so a
/// foot keyed on the ground stays out of it.
class Track {
public:
    Track() = default;

    /// `keys` must be in order and not empty. A looping track runs on from its last key into its first,
    /// `drift` further along; keys at both 0 and 1 state the drift themselves. `delay` shifts it later in time.
    Track(std::vector<TrackKey> keys, bool loop, float delay = 0, float drift = 0);

    float At(float time) const;

    /// The value at a time that counts whole cycles, each of which adds the travel of one.
    float Unwrapped(float time) const;

private:
    std::vector<TrackKey> keys_;
};
