#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// Room for one running routine and its completion callback: the rules that `RoutineHolder` and `DetachedRoutine`
/// share. The routine gets one step a frame, whatever it asks to wait for.
class RoutineSlot : public Tracked {
public:
    bool IsRunning() const { return isRunning_ && (inFirstStep_ || routine_.IsRunning()); }

    RoutineHandle Start(Component& host, Routine routine, Callback onFinished);
    void Stop(bool callBack);

private:
    static Routine Run(Ref<RoutineSlot> slot, unsigned run, Routine routine, Callback onFinished);

    /// Empty while none runs.
    RoutineHandle routine_;
    Callback onFinished_;
    /// Counts starts and stops, by which a routine learns that its own step has stopped or replaced it.
    unsigned run_ = 0;
    /// Set from the start until the routine ends or is stopped.
    bool isRunning_ = false;
    bool inFirstStep_ = false;
};

}  // namespace Kestrix
