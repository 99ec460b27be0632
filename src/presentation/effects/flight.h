#pragma once

#include "engine/core/math.h"
#include "engine/tween/ease.h"

/// A pick-up's swoop to its counter at `progress` from 0 to 1: it lingers, then darts.
inline Vec2 FlightPoint(Vec2 from, Vec2 to, float progress) {
    return from + (to - from) * Vec2(Eased(Ease::InQuart, progress), Eased(Ease::InCirc, progress));
}
