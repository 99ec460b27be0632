/*
 * Starts tweens on objects and hands out light handles to them. Start fills a shared TweenState,
 * gives it to the TweenSystem and keeps only a weak reference, so a handle never keeps a tween
 * alive. What a tween changes lies in its starter, a function that reads the start value and
 * answers the writer for eased progress. Options go through Edited, which skips a stale handle,
 * and return the handle so that they chain. Kill, Complete, Pause and Play share one small
 * function each between their forms for a handle, an owner and an id.
 */
#include "engine/tween/tween.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/spline.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tween_system.h"

namespace {

/// A vector of an object's pose.
struct Property {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};
constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

/// Half the stretch of a path, as a share of its length, from which its direction is read.
constexpr float kHeadingReach = 0.002f;

// Writes all three components on each update, so it overrides a one-axis tween of the same
// property that runs beside it.
Tween AllAxes(TweenOwner owner, Property property, Vec3 to, float seconds) {
    const Ref<Object> object = owner.GetObject();
    return Tween::Value(
        owner, [=] { return (*object.*property.get)(); }, [=](Vec3 value) { (*object.*property.set)(value); }, to,
        seconds);
}

Tween OneAxis(TweenOwner owner, Property property, int axis, float to, float seconds) {
    const Ref<Object> object = owner.GetObject();
    // Reads the vector afresh for each write and changes one component, so MoveX and MoveY can run
    // on one object together.
    const auto set = [=](float value) {
        Vec3 vector = (*object.*property.get)();
        vector[axis] = value;
        (*object.*property.set)(vector);
    };
    return Tween::Value(
        owner, [=] { return (*object.*property.get)()[axis]; }, set, to, seconds);
}

// Called from a starter, so the path begins where the object is at that moment. `points` is a
// copy: the shift below leaves the starter's own list as it was given.
std::function<void(float)> PathWriter(Ref<Object> object, bool local, std::vector<Vec3> points, bool relative,
                                      PathFacing facing) {
    const Property property = local ? kLocalPosition : kPosition;
    const Vec3 start = (*object.*property.get)();
    if (relative) {
        // Offsets count from the start, not from the point before: from x = 1, the points 2 and 3
        // become 3 and 4.
        for (Vec3& point : points) point += start;
    }
    // Inserted after the shift, or the start would be added to itself. It also gives Spline the
    // one point that it needs.
    points.insert(points.begin(), start);
    return [=, spline = Spline(std::move(points))](float progress) {
        (*object.*property.set)(spline.At(progress));
        if (facing == PathFacing::Keep) return;
        // Spline::At clamps to its ends, so there the two samples span only the part that lies on
        // the path and still give a direction.
        const Vec2 heading = spline.At(progress + kHeadingReach) - spline.At(progress - kHeadingReach);
        // Both samples coincide when an ease overshoots well past an end or the path has no
        // length; the object then keeps its last rotation.
        if (heading == Vec2(0)) return;
        const float angle = std::atan2(heading.y, heading.x) * kRadToDeg;
        const bool mirrored = facing == PathFacing::Upright && heading.x < 0;
        // Heading straight left gives an angle of 180 and so Euler (0, 180, 0): a half turn about
        // y, which leaves the y axis pointing up.
        const Vec3 euler = mirrored ? Vec3(0, 180, 180 - angle) : Vec3(0, 0, angle);
        local ? object->SetLocalEuler(euler) : object->SetRotation(FromEuler(euler));
    };
}

// Only sets a flag, so nothing leaves the system's list while ForEach is walking it.
void KillTween(TweenState& tween) {
    tween.killed = true;
}

// Unlike its neighbours this runs callbacks, so during a bulk call tweens may be started or killed
// in the middle of the walk.
void CompleteTween(TweenState& tween) {
    tween.Complete();
}

void PauseTween(TweenState& tween) {
    tween.paused = true;
}

void PlayTween(TweenState& tween) {
    tween.paused = false;
}

// Matches the owner or the one set by Link, so a tween can be found through either.
void ForOwner(const TweenOwner& owner, const std::function<void(TweenState&)>& visit) {
    TweenSystem::Get().ForEach([&](TweenState& tween) {
        if (owner.Covers(tween.owner) || owner.Covers(tween.link)) visit(tween);
    });
}

void ForId(int id, void (*visit)(TweenState&)) {
    TweenSystem::Get().ForEach([&](TweenState& tween) {
        if (tween.id == id) visit(tween);
    });
}

}  // namespace

Tween Tween::Start(TweenOwner owner, float seconds, Starter starter) {
    const auto state = std::make_shared<TweenState>();
    state->owner = owner;
    // A negative length counts as 0.
    state->duration = std::max(seconds, 0.0f);
    // A null starter makes a tween that writes nothing and only takes time, as After, Sequence and
    // Wait use it. The others receive `relative` when they are called, which is why Relative can
    // be chained on after Start.
    state->starter = std::move(starter);
    TweenSystem::Get().Add(state);
    Tween tween;
    tween.state_ = state;
    return tween;
}

template <class Edit>
Tween Tween::Edited(Edit edit) const {
    // Asks less than Tween::IsAlive, which also refuses a finished state. The locked pointer holds
    // the state until the edit is done.
    if (const auto state = state_.lock(); state && state->IsAlive()) edit(*state);
    return *this;
}

Tween Tween::Rotate(TweenOwner owner, Vec3 to, float seconds) {
    return Start(owner, seconds, [to, object = owner.GetObject()](bool relative) -> Writer {
        const Vec3 from = object->LocalEuler();
        Vec3 turn = to;
        // From 350 to 10 the difference is -340, and the remainder makes it a turn of 20. A
        // relative turn skips this, so that 720 degrees stay two full turns.
        for (int axis = 0; axis < 3 && !relative; ++axis) turn[axis] = std::remainder(to[axis] - from[axis], 360.0f);
        // Ends on `to` itself: the example above would otherwise stop at 370 instead of 10.
        return [=](float progress) { object->SetLocalEuler(progress == 1 && !relative ? to : from + turn * progress); };
    });
}

Tween Tween::RotateBy(TweenOwner object, Vec3 degrees, float seconds) {
    return Rotate(object, degrees, seconds).Relative();
}

Tween Tween::Path(TweenOwner object, std::vector<Vec3> points, float seconds, PathFacing facing) {
    return Start(object, seconds,
                 [=](bool relative) { return PathWriter(object.GetObject(), false, points, relative, facing); });
}

Tween Tween::LocalPath(TweenOwner object, std::vector<Vec3> points, float seconds, PathFacing facing) {
    return Start(object, seconds,
                 [=](bool relative) { return PathWriter(object.GetObject(), true, points, relative, facing); });
}

// Draws all the jolts now, but reads the resting place only when the tween starts. The starter
// ignores its argument, so Relative has no effect here.
Tween Tween::Shake(TweenOwner owner, float seconds, float strength, int joltsPerSecond, float spreadDegrees) {
    // A stream of its own, so that looks never change play.
    RandomStream random(Clock::Ticks() + 1);
    // The first and last entries stay zero so that the shake begins and ends at rest; two steps
    // are the fewest that leave a jolt between them.
    const int count = std::max(2, RoundToInt(seconds * joltsPerSecond));
    std::vector<Vec2> jolts(count + 1);
    float degrees = random.Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        degrees += 180 + random.Range(-spreadDegrees, spreadDegrees);
        // With a count of 5 the reach falls from the full strength at i = 1 to two fifths at i =
        // 4.
        const float reach = strength * (count - i + 1) / count;
        jolts[i] = reach * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    }
    const auto starter = [=, object = owner.GetObject()](bool) -> Writer {
        return [=, rest = Vec2(object->LocalPosition())](float progress) {
            // A caller may chain an ease that overshoots, which would otherwise index outside the
            // list.
            const float at = Clamp01(progress) * count;
            // At progress 1 this stays on the last pair, with a blend of 1.
            const int i = std::min(static_cast<int>(at), count - 1);
            object->SetLocalXY(rest + Lerp(jolts[i], jolts[i + 1], at - i));
        };
    };
    // Replaces the default ease so that the jolts come at an even pace.
    return Start(owner, seconds, starter).Easing(Ease::Linear);
}

// The callback sits in the tween's only OnComplete slot, so chaining another OnComplete replaces
// it.
Tween Tween::After(TweenOwner owner, float seconds, Callback callback) {
    return Start(owner, seconds, nullptr).OnComplete(std::move(callback));
}

// Begins with no length, so the first Then places its step at 0.
Tween Tween::Sequence(TweenOwner owner) {
    return Start(owner, 0, nullptr).Easing(Ease::Linear);
}

Tween Tween::At(float seconds, Tween step) const {
    return Edited([&](TweenState& sequence) {
        // A step that has already ended is left out and the sequence stays as it was.
        if (step.IsAlive()) sequence.Add(seconds, step.state_.lock());
    });
}

Tween Tween::Then(Tween step) const {
    // Edited is used here to reach the current length; At then makes the change through an Edited
    // of its own.
    return Edited([&](TweenState& sequence) { At(sequence.duration, step); });
}

Tween Tween::With(Tween step) const {
    return Edited([&](TweenState& sequence) { At(sequence.lastStepStart, step); });
}

Tween Tween::Wait(float seconds) const {
    return Then(Start(nullptr, seconds, nullptr));
}

Tween Tween::Call(Callback callback) const {
    // A step of no length, whose completion is the call.
    return Then(After(nullptr, 0, std::move(callback)));
}

Tween Tween::Yoyo(int legs) const {
    // Loop turns 0 legs into 1. Calling Loop later changes the count but leaves the yoyo flag set.
    return Loop(legs).Edited([](TweenState& tween) { tween.yoyo = true; });
}

bool Tween::IsAlive() const {
    const auto state = state_.lock();
    return state && state->IsAlive() && !state->finished;
}

bool Tween::IsPlaying() const {
    // IsAlive must come first: for a stale handle lock() is null. A tween still in its delay
    // counts as playing, since only the pause flag is asked.
    return IsAlive() && !state_.lock()->paused;
}

float Tween::Progress() const {
    return IsAlive() ? state_.lock()->progress : 1;
}

float Tween::EasedProgress() const {
    // A stale handle answers 1 whatever its curve, even one such as "0 1 0" that ends at 0.
    return IsAlive() ? state_.lock()->curve.Evaluate(Progress()) : 1;
}

// Also sets a paused tween going again; a killed one stays dead.
void Tween::Restart() const {
    Edited([](TweenState& tween) {
        tween.Rewind();
        tween.paused = false;
    });
}

void Tween::PauseAll() {
    TweenSystem::Get().ForEach([](TweenState& tween) {
        // The exemption holds for this call alone: Pause, PauseOf and PauseId still stop such a
        // tween.
        if (!tween.ignoresPauseAll) tween.paused = true;
    });
}

bool Tween::AnyOf(TweenOwner owner) {
    bool found = false;
    ForOwner(owner, [&](TweenState&) { found = true; });
    return found;
}

Tween Tween::Move(TweenOwner object, Vec3 to, float seconds) {
    return AllAxes(object, kPosition, to, seconds);
}

Tween Tween::MoveX(TweenOwner object, float to, float seconds) {
    return OneAxis(object, kPosition, 0, to, seconds);
}

Tween Tween::MoveY(TweenOwner object, float to, float seconds) {
    return OneAxis(object, kPosition, 1, to, seconds);
}

Tween Tween::MoveZ(TweenOwner object, float to, float seconds) {
    return OneAxis(object, kPosition, 2, to, seconds);
}

// Differs from Move only in the property: the position is read and written relative to the parent.
Tween Tween::LocalMove(TweenOwner object, Vec3 to, float seconds) {
    return AllAxes(object, kLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(TweenOwner object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, 0, to, seconds);
}

Tween Tween::LocalMoveY(TweenOwner object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, 1, to, seconds);
}

Tween Tween::LocalMoveZ(TweenOwner object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, 2, to, seconds);
}

Tween Tween::Scale(TweenOwner object, Vec3 to, float seconds) {
    return AllAxes(object, kScale, to, seconds);
}

Tween Tween::ScaleX(TweenOwner object, float to, float seconds) {
    return OneAxis(object, kScale, 0, to, seconds);
}

Tween Tween::ScaleY(TweenOwner object, float to, float seconds) {
    return OneAxis(object, kScale, 1, to, seconds);
}

Tween Tween::Easing(Curve curve) const {
    return Edited([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    // Replaces an earlier delay and does not add to it.
    return Edited([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loop(int times) const {
    // Zero would mean no play at all, so it becomes 1; kForever passes through as -1.
    return Edited([&](TweenState& tween) { tween.loops = times == 0 ? 1 : times; });
}

Tween Tween::Relative() const {
    // Must be set before the starter runs, since the writer keeps the end value that was worked
    // out then.
    return Edited([&](TweenState& tween) { tween.relative = true; });
}

Tween Tween::Unscaled() const {
    return Edited([&](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::IgnorePauseAll() const {
    return Edited([&](TweenState& tween) { tween.ignoresPauseAll = true; });
}

Tween Tween::Id(int id) const {
    return Edited([&](TweenState& tween) { tween.id = id; });
}

Tween Tween::Link(TweenOwner owner) const {
    // There is one link, so a second call replaces the first.
    return Edited([&](TweenState& tween) { tween.link = owner; });
}

Tween Tween::OnStart(Callback callback) const {
    // Each event holds one callback; setting it again drops the earlier one.
    return Edited([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return Edited([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return Edited([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

void Tween::Kill() const {
    Edited(KillTween);
}

void Tween::KillAll() {
    // Takes in the tweens marked with IgnorePauseAll as well.
    TweenSystem::Get().ForEach(KillTween);
}

void Tween::KillOf(TweenOwner owner) {
    ForOwner(owner, KillTween);
}

void Tween::KillId(int id) {
    ForId(id, KillTween);
}

void Tween::Complete() const {
    Edited(CompleteTween);
}

void Tween::CompleteAll() {
    TweenSystem::Get().ForEach(CompleteTween);
}

void Tween::CompleteOf(TweenOwner owner) {
    ForOwner(owner, CompleteTween);
}

void Tween::CompleteId(int id) {
    ForId(id, CompleteTween);
}

void Tween::Pause() const {
    Edited(PauseTween);
}

void Tween::PauseOf(TweenOwner owner) {
    ForOwner(owner, PauseTween);
}

void Tween::PauseId(int id) {
    ForId(id, PauseTween);
}

void Tween::Play() const {
    // Pausing is a flag and not a count, so one Play undoes several Pauses.
    Edited(PlayTween);
}

void Tween::PlayAll() {
    // Also resumes tweens that were paused singly, by owner or by id, not just those stopped by
    // PauseAll.
    TweenSystem::Get().ForEach(PlayTween);
}

void Tween::PlayOf(TweenOwner owner) {
    ForOwner(owner, PlayTween);
}

void Tween::PlayId(int id) {
    ForId(id, PlayTween);
}
