/*
 * Runs routines through the holder's slot, with the holder itself as host, and supplies waits that
 * poll a clock frame by frame. The extension functions create a holder on demand and store it in
 * the caller's field.
 */
#include "foundation/routine/routine_holder.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::RoutineHolder, "RoutineHolder");

namespace Kestrix {
namespace {

// A wait of zero or less ends without awaiting a frame.
Routine PollClock(double (*now)(), float seconds) {
    const double end = now() + seconds;
    while (now() < end) co_await NextFrame();
}

}  // namespace

Routine RoutineHolder::CoWaitForSeconds(float seconds) {
    return PollClock(&Clock::Time, seconds);
}

Routine RoutineHolder::CoWaitForUnscaledSeconds(float seconds) {
    return PollClock(&Clock::UnscaledTime, seconds);
}

RoutineHandle RoutineHolder::StartCo(Routine routine, Callback onFinished) {
    return slot_.Start(*this, std::move(routine), std::move(onFinished));
}

namespace RoutineHolderExtension {

bool IsRunning(const RoutineHolder* holder) {
    return holder && holder->isRunning();
}

Ref<RoutineHolder> SafeRoutineHolder(Component& behaviour, Ref<RoutineHolder>& holder) {
    if (!holder) holder = behaviour.GetObject()->AddComponent<RoutineHolder>();
    return holder;
}

RoutineHandle SafeStartCo(Component& behaviour, Ref<RoutineHolder>& holder, Routine routine, Callback onFinished) {
    return SafeRoutineHolder(behaviour, holder)->StartCo(std::move(routine), std::move(onFinished));
}

// Adds a holder even when there is none yet; the stop then finds an empty slot and does nothing.
void SafeStopCo(Component& behaviour, Ref<RoutineHolder>& holder, bool bFinished) {
    SafeRoutineHolder(behaviour, holder)->StopCo(bFinished);
}

}  // namespace RoutineHolderExtension

}  // namespace Kestrix
