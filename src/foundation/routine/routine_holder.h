#pragma once

#include "foundation/routine/routine_slot.h"

namespace Kestrix {

/// Runs one routine at a time and reports its end. The routine gets one step a frame whatever it awaits, so it has
/// to wait by polling. Disabling the holder stops it without the callback.
class RoutineHolder : public Component {
public:
    /// Polling waits, on the game clock and regardless of the time scale.
    static Routine CoWaitForSeconds(float seconds);
    static Routine CoWaitForUnscaledSeconds(float seconds);

    /// Runs the first step at once. The handle is empty if the routine ended in it, or if it was refused, with an
    /// error, because another is running.
    RoutineHandle StartCo(Routine routine, Callback onFinished = {});
    /// With `bFinished`, the callback of the stopped routine runs.
    void StopCo(bool bFinished = false) { slot_.Stop(bFinished); }
    bool isRunning() const { return slot_.IsRunning(); }

    void OnDisable() override { StopCo(); }

private:
    RoutineSlot slot_;
};

/// For a component that keeps a holder in a field: the holder is added to its object on first use.
namespace RoutineHolderExtension {

bool IsRunning(const RoutineHolder* holder);
Ref<RoutineHolder> SafeRoutineHolder(Component& behaviour, Ref<RoutineHolder>& holder);
RoutineHandle SafeStartCo(Component& behaviour, Ref<RoutineHolder>& holder, Routine routine, Callback onFinished = {});
void SafeStopCo(Component& behaviour, Ref<RoutineHolder>& holder, bool bFinished = false);

}  // namespace RoutineHolderExtension

}  // namespace Kestrix
