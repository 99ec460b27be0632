/*
 * Turns each request into a routine for this object's transform and runs it on the channel for its
 * kind. `Restart` is the common path: it ends what the channel was doing, then starts the new
 * routine with its callback. The forms of `MoveFor` share one channel, as do those of `RotateFor`,
 * so a new move replaces an old one while a turn goes on.
 */
#include "foundation/motion/move_behaviour.h"

#include "engine/scene/schema.h"
#include "foundation/extensions/transform_extension.h"

REGISTER_COMPONENT_AS(Kestrix::MoveBehaviour, "MoveBehaviour");

namespace Kestrix {

using namespace TransformExtension;

void MoveBehaviour::MoveFor(Vec3 destination, float duration, Callback onFinished) {
    Restart(m_coMove, CoMoveFor(transform(), destination, duration), std::move(onFinished));
}

void MoveBehaviour::MoveFor(Ref<Object> destination, float duration, Callback onFinished) {
    MoveFor(destination, Vec3(0), duration, std::move(onFinished));
}

void MoveBehaviour::MoveFor(Ref<Object> destination, Vec3 offset, float duration, Callback onFinished) {
    Restart(m_coMove, CoMoveFor(transform(), destination, duration, offset), std::move(onFinished));
}

void MoveBehaviour::ScaleFor(float scale, float duration, Callback onFinished) {
    Restart(m_coScale, CoScaleFor(transform(), scale, duration), std::move(onFinished));
}

void MoveBehaviour::RotateFor(Vec3 eulerAngles, float duration, Callback onFinished) {
    Restart(m_coRotate, CoRotateFor(transform(), eulerAngles, duration), std::move(onFinished));
}

void MoveBehaviour::RotateFor(Quat rotation, float duration, Callback onFinished) {
    Restart(m_coRotate, CoRotateFor(transform(), rotation, duration), std::move(onFinished));
}

void MoveBehaviour::Restart(Ref<RoutineHolder>& channel, Routine routine, Callback onFinished) {
    // The `true` has the replaced animation's `onFinished` called. The channel is dereferenced
    // next, so this call also has to leave a holder in it.
    RoutineHolderExtension::SafeStopCo(*this, channel, true);
    // That callback may have chained another animation here, which would get the new one refused.
    channel->StopCo(false);
    channel->StartCo(std::move(routine), std::move(onFinished));
}

}  // namespace Kestrix
