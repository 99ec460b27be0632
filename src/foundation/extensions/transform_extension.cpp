/*
 * Moves, scales, turns and resizes objects over several frames, and sets layers down a hierarchy.
 * Most routines hand a getter and a setter to Animate, which blends from the value found at its
 * start; following a moving target and jumping have loops of their own. Each loop waits for a
 * frame, tests its references again, since an object may be gone by then, and takes its progress
 * from a stopwatch.
 */
#include "foundation/extensions/transform_extension.h"

#include "engine/core/clock.h"
#include "engine/ui/widget.h"
#include "foundation/extensions/vector_extensions.h"

namespace Kestrix::TransformExtension {
namespace {

/// The share of a duration that has passed since the stopwatch was made.
class Stopwatch {
public:
    explicit Stopwatch(float duration) : duration_(duration) {}

    float Progress() const {
        // Half a second into a duration of 2 gives 0.25. A duration of zero or less counts as
        // finished, which avoids the division and lets the loops below be skipped.
        return duration_ > 0 ? Clamp01(static_cast<float>(Clock::Time() - start_) / duration_) : 1;
    }

private:
    double start_ = Clock::Time();
    float duration_;
};

template <class T>
T Blend(const T& from, const T& to, float t) {
    return Lerp(from, to, t);
}

Quat Blend(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // target to take the shorter way round. Blending shortens the quaternion, hence the
    // normalizing.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

/// Takes a property to `destination`, which it ends on exactly.
template <class Target, class Getter, class Setter, class T>
Routine Animate(Ref<Target> target, Getter get, Setter set, T destination, float duration) {
    if (!target) co_return;
    const T start = std::invoke(get, *target);
    const Stopwatch stopwatch(duration);
    while (stopwatch.Progress() < 1) {
        co_await NextFrame();
        if (!target) co_return;
        std::invoke(set, *target, Blend(start, destination, stopwatch.Progress()));
    }
    // With no positive duration this is the only step, and it runs without waiting for a frame.
    std::invoke(set, *target, destination);
}

Vec3 FoldedEuler(const Object& object) {
    return Vector3Extensions::MakeMinAngle(object.LocalEuler());
}

}  // namespace

void SetChildLayer(Object* transform, int layer) {
    if (!transform) return;
    for (const Ref<Object>& child : transform->Children()) {
        // Only descendants are changed; the object first passed in keeps its layer.
        child->SetLayer(layer);
        SetChildLayer(child, layer);
    }
}

Routine CoMoveTo(Ref<Object> transform, Vec3 destination, float speed) {
    if (!transform) co_return;
    // A distance of 10 at speed 5 takes 2 seconds; a speed of zero or less moves the object at
    // once.
    const float duration = speed > 0 ? glm::distance(transform->Position(), destination) / speed : 0;
    co_await CoMoveFor(transform, destination, duration);
}

Routine CoMoveFor(Ref<Object> transform, Vec3 destination, float duration) {
    return Animate(transform, &Object::Position, &Object::SetPosition, destination, duration);
}

Routine CoMoveFor(Ref<Object> transform, Ref<Object> destination, float duration, Vec3 offset) {
    if (!transform || !destination) co_return;
    const Vec3 start = transform->Position();
    const Stopwatch stopwatch(duration);
    while (stopwatch.Progress() < 1) {
        co_await NextFrame();
        if (!transform || !destination) co_return;
        // Time may have run out during the wait, after the loop's own test.
        if (stopwatch.Progress() >= 1) break;
        // The destination is read anew in each frame, so a moving one is followed, while the start
        // stays fixed.
        transform->SetPosition(Lerp(start, destination->Position() + offset, stopwatch.Progress()));
    }
    transform->SetPosition(destination->Position() + offset);
}

Routine CoJumpFor(Ref<Object> transform, Vec3 destination, JumpData jump) {
    if (!transform) co_return;
    if (jump.duration() <= 0) {
        transform->SetPosition(destination);
        co_return;
    }
    const Vec3 start = transform->Position();
    float gravity = 0;
    // The throw is worked out in x and y only; z keeps its starting value throughout the flight.
    const Vec2 speed = UtilPhysics::GetThrowSpeed(jump, Vec2(destination - start), gravity);
    const Stopwatch stopwatch(jump.duration());
    while (stopwatch.Progress() < 1) {
        co_await NextFrame();
        if (!transform) co_return;
        // Progress stops at 1, so a late last frame still lands at the full duration: 2.1 seconds
        // into a jump of 2 counts as 2.
        const float seconds = stopwatch.Progress() * jump.duration();
        transform->SetPosition(start + Vec3(UtilPhysics::GetThrowPosition(seconds, gravity, speed), 0));
    }
}

Routine CoScaleFor(Ref<Object> transform, float scale, float duration) {
    return CoScaleFor(transform, Vec3(scale), duration);
}

Routine CoScaleFor(Ref<Object> transform, Vec3 scale, float duration) {
    const auto setScale = [](Object& object, Vec3 value) { object.SetLocalScale(value); };
    return Animate(transform, &Object::LocalScale, setScale, scale, duration);
}

Routine CoRotateFor(Ref<Object> transform, Vec3 eulerAngles, float duration) {
    // Only the starting angles pass through MakeMinAngle; the destination is used as given.
    return Animate(transform, &FoldedEuler, &Object::SetLocalEuler, eulerAngles, duration);
}

Routine CoRotateFor(Ref<Object> transform, Quat rotation, float duration) {
    return Animate(transform, &Object::LocalRotation, &Object::SetLocalRotation, rotation, duration);
}

Routine CoSizingFor(Ref<Widget> widget, Vec3 size, float duration) {
    // Only x and y of the size count.
    return Animate(widget, &Widget::Size, &Widget::SetSize, Vec2(size), duration);
}

}  // namespace Kestrix::TransformExtension
