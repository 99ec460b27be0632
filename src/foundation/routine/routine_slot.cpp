/*
 * Wraps a caller's routine in `Run`, which steps it once a frame on the host and then calls its
 * callback. Starting and stopping both advance `run_`, and a wrapper whose own number no longer
 * matches ends without the callback.
 */
#include "foundation/routine/routine_slot.h"

#include "engine/core/log.h"

namespace Kestrix {

RoutineHandle RoutineSlot::Start(Component& host, Routine routine, Callback onFinished) {
    if (IsRunning()) {
        Log::Error("{}: a new routine is refused, because routine {} is still running", host.Name(), run_);
        return {};
    }
    const unsigned run = ++run_;
    isRunning_ = true;
    inFirstStep_ = true;
    onFinished_ = onFinished;
    const RoutineHandle handle = host.StartRoutine(Run(this, run, std::move(routine), std::move(onFinished)));
    inFirstStep_ = false;
    // The first step has already ended, stopped or replaced this run, so the slot's state is no
    // longer this call's to set.
    if (run != run_) return {};
    isRunning_ = handle.IsRunning();
    return routine_ = handle;
}

void RoutineSlot::Stop(bool callBack) {
    if (!std::exchange(isRunning_, false)) return;
    ++run_;
    std::exchange(routine_, {}).Stop();
    const Callback onFinished = std::exchange(onFinished_, {});
    if (callBack) onFinished();
}

Routine RoutineSlot::Run(Ref<RoutineSlot> slot, unsigned run, Routine routine, Callback onFinished) {
    for (;;) {
        const bool more = routine.Step();
        if (slot && slot->run_ != run) co_return;
        if (!more) break;
        co_await NextFrame();
        if (slot && slot->run_ != run) co_return;
    }
    // Frees the slot before the callback, which may start the next routine in it.
    if (slot) slot->Stop(false);
    onFinished();
}

}  // namespace Kestrix
