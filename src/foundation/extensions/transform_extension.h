#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/extensions/util_physics.h"

class Widget;

/// Routines that change an object evenly over some seconds of game time; a duration of 0 or less changes it at once.
/// Each ends, leaving things as they are, as soon as the object or its target is gone.
namespace Kestrix::TransformExtension {

/// Of everything below the object, which keeps its own.
void SetChildLayer(Object* transform, int layer);

/// `speed` is in units a second.
Routine CoMoveTo(Ref<Object> transform, Vec3 destination, float speed);
Routine CoMoveFor(Ref<Object> transform, Vec3 destination, float duration);
/// Follows a destination that moves.
Routine CoMoveFor(Ref<Object> transform, Ref<Object> destination, float duration, Vec3 offset = Vec3(0));
/// The arc keeps the z that it starts with.
Routine CoJumpFor(Ref<Object> transform, Vec3 destination, JumpData jump);

Routine CoScaleFor(Ref<Object> transform, float scale, float duration);
Routine CoScaleFor(Ref<Object> transform, Vec3 scale, float duration);

/// Turns through each angle as given, so from 0 to 270 goes the long way round.
Routine CoRotateFor(Ref<Object> transform, Vec3 eulerAngles, float duration);
Routine CoRotateFor(Ref<Object> transform, Quat rotation, float duration);

Routine CoSizingFor(Ref<Widget> widget, Vec3 size, float duration);

}  // namespace Kestrix::TransformExtension
