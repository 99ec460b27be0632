/*
 * Steps a batch of routines in lockstep, and takes a shuffle seed from the clock.
 */
#include "foundation/collections/enumerable_extensions.h"

#include "engine/core/clock.h"

namespace Kestrix::EnumerableExtensions {

int SeedFromClock() {
    return static_cast<int>(Clock::Now().time_since_epoch().count());
}

bool MoveNext(std::span<Routine> enumerators) {
    bool more = false;
    // The compound assignment doesn't short-circuit, so a routine is stepped even after an earlier
    // one has reported more.
    for (Routine& routine : enumerators) more |= routine.Step();
    return more;
}

Routine CoWaitEnumerators(std::vector<Routine> enumerators) {
    while (MoveNext(enumerators)) co_await NextFrame();
}

}  // namespace Kestrix::EnumerableExtensions
