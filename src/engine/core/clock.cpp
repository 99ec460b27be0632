/*
 * Game time here is a count of ticks, from which the virtual date is worked out afresh at each
 * call.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace {

Clock::WallTime::duration SinceStart() {
    return std::chrono::duration_cast<Clock::WallTime::duration>(
        std::chrono::duration<int64_t, std::ratio<1, 60>>(Clock::Ticks()));
}

}  // namespace

Clock::State Clock::state_{0, 0, kTickSeconds, 1, {}};

Clock::WallTime Clock::Now() {
    return state_.virtualStart ? *state_.virtualStart + SinceStart() : std::chrono::system_clock::now();
}

std::chrono::seconds Clock::UtcOffset(WallTime at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (state_.virtualStart || !localtime_r(&seconds, &local)) return {};
    return std::chrono::seconds(local.tm_gmtoff);
}

void Clock::SetNow(WallTime now) {
    // Keeps the date that tick 0 would have had: noon set at tick 120 is stored as 11:59:58, and
    // `Now` adds the two seconds back.
    state_.virtualStart = now - SinceStart();
}

void Clock::Reset() {
    state_ = {0, 0, kTickSeconds, 1, {}};
}

void Clock::Advance(bool waiting) {
    ++state_.ticks;
    // Waiting ticks have full length whatever the scale, yet add nothing to `time`.
    state_.delta = waiting ? kTickSeconds : kTickSeconds * state_.scale;
    if (!waiting) state_.time += state_.delta;
}
