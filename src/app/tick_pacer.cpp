/*
 * Adds up real time in ticks, hands out the whole ones and carries the fraction over to the next
 * call.
 */
#include "app/tick_pacer.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace {

constexpr double kMaxCatchUpTicks = 4;

}  // namespace

int TickPacer::Advance(double seconds) {
    // With 0.7 owed and time worth 1.6 more, the sum 2.3 makes 2 due and leaves 0.3. A stall adds
    // 4 at most.
    owedTicks_ += std::min(seconds / Clock::kTickSeconds, kMaxCatchUpTicks);
    const int due = static_cast<int>(owedTicks_);
    owedTicks_ -= due;
    return due;
}
