#include "foundation/time/time_span.h"

#include <algorithm>
#include <cmath>

namespace Kestrix {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Longer than the whole calendar, yet two of them still add up within 64 bits.
    constexpr double kLimitTicks = 4.5e18;
    if (std::isnan(seconds)) return {};
    return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLimitTicks, kLimitTicks)));
}

}  // namespace Kestrix
