#pragma once

#include "engine/scene/component.h"

/// The scene's record of a started routine. A stopped one is only marked, since it may be the one that is running.
struct RunningRoutine : Tracked {
    bool IsAlive() const { return !stopped && !routine.Done() && owner && owner->routineEpoch_ == epoch; }

    Routine routine;
    Ref<Component> owner;
    uint32_t epoch = 0;
    bool stopped = false;
};
