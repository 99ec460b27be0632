#pragma once

#include "foundation/routine/routine_holder.h"

namespace Kestrix {

/// A `RoutineHolder` that is no component: its routine runs on the behaviour that the caller names. Stopping it
/// always runs the callback.
class DetachedRoutine {
public:
    static Routine CoWaitForSeconds(float seconds) { return RoutineHolder::CoWaitForSeconds(seconds); }

    RoutineHandle StartRoutine(Component* behaviour, Routine routine, Callback onFinished = {}) {
        return behaviour ? slot_.Start(*behaviour, std::move(routine), std::move(onFinished)) : RoutineHandle();
    }
    void StopRoutine(Component* behaviour) {
        if (behaviour) slot_.Stop(true);
    }
    bool isRunning() const { return slot_.IsRunning(); }

private:
    RoutineSlot slot_;
};

}  // namespace Kestrix
