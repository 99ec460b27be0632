#pragma once

#include "foundation/behaviour/cached_behaviour.h"
#include "foundation/routine/routine_holder.h"

namespace Kestrix {

/// Moves, scales and turns its object over time, on three independent channels. A start on a busy channel stops what
/// runs there where it is, and calls its `onFinished` at once.
class MoveBehaviour : public CachedBehaviour {
public:
    void MoveFor(Vec3 destination, float duration, Callback onFinished = {});
    void MoveFor(Ref<Object> destination, float duration, Callback onFinished = {});
    void MoveFor(Ref<Object> destination, Vec3 offset, float duration, Callback onFinished = {});
    void ScaleFor(float scale, float duration, Callback onFinished = {});
    void RotateFor(Vec3 eulerAngles, float duration, Callback onFinished = {});
    void RotateFor(Quat rotation, float duration, Callback onFinished = {});

    bool isMoving() const { return RoutineHolderExtension::IsRunning(m_coMove); }

private:
    void Restart(Ref<RoutineHolder>& channel, Routine routine, Callback onFinished);
    /// Each leaves its channel's object where it is, without calling `onFinished`.
    void StopMove() { RoutineHolderExtension::SafeStopCo(*this, m_coMove); }
    void StopScale() { RoutineHolderExtension::SafeStopCo(*this, m_coScale); }
    void StopRotate() { RoutineHolderExtension::SafeStopCo(*this, m_coRotate); }

    Ref<RoutineHolder> m_coMove;
    Ref<RoutineHolder> m_coScale;
    Ref<RoutineHolder> m_coRotate;
};

}  // namespace Kestrix
