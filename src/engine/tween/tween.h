#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween_owner.h"

struct TweenState;

/// How a path's traveller turns: not at all, with its x axis the way it is going, or likewise but facing about when it
/// goes left, so that it is never upside down.
enum class PathFacing { Keep, Ahead, Upright };

/// A handle to a value that changes over time. The static functions start tweens, and options chain onto them:
///
///     Tween::Scale(badge, 1, 0.3f).Easing(Ease::OutBack).Delay(0.2f).OnComplete([this] { Close(); });
///     Tween::Sequence(this).Then(Tween::Fade(label, 1, 0.2f)).Wait(1).Call([this] { Hide(); });
///
/// A tween reads its start value when its delay ends and eases with OutQuad unless told otherwise. It runs while its
/// owner is inactive and dies with it. Once it has ended, the handle is stale and every call on it does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(TweenOwner object, Vec3 to, float seconds);
    static Tween MoveX(TweenOwner object, float to, float seconds);
    static Tween MoveY(TweenOwner object, float to, float seconds);
    static Tween MoveZ(TweenOwner object, float to, float seconds);
    static Tween LocalMove(TweenOwner object, Vec3 to, float seconds);
    static Tween LocalMoveX(TweenOwner object, float to, float seconds);
    static Tween LocalMoveY(TweenOwner object, float to, float seconds);
    static Tween LocalMoveZ(TweenOwner object, float to, float seconds);
    static Tween Scale(TweenOwner object, Vec3 to, float seconds);
    static Tween Scale(TweenOwner object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
    static Tween ScaleX(TweenOwner object, float to, float seconds);
    static Tween ScaleY(TweenOwner object, float to, float seconds);
    /// Turns to local Euler angles, in degrees, the short way round.
    static Tween Rotate(TweenOwner object, Vec3 to, float seconds);
    /// Turns by so many degrees of its local Euler angles, full turns included.
    static Tween RotateBy(TweenOwner object, Vec3 degrees, float seconds);
    /// `RotateBy` about z; positive is counter-clockwise.
    static Tween Spin(TweenOwner object, float degrees, float seconds) {
        return RotateBy(object, {0, 0, degrees}, seconds);
    }
    /// Travels a smooth line from where the object is through the world points, evenly by distance before easing.
    static Tween Path(TweenOwner object, std::vector<Vec3> points, float seconds, PathFacing facing = PathFacing::Keep);
    static Tween LocalPath(TweenOwner object, std::vector<Vec3> points, float seconds,
                           PathFacing facing = PathFacing::Keep);
    /// Jolts the local x and y by up to `strength` units, dying away, and ends where it began. Each jolt goes opposite
    /// to the last, give or take `spreadDegrees`.
    static Tween Shake(TweenOwner object, float seconds, float strength, int joltsPerSecond = 10,
                       float spreadDegrees = 90);

    /// Tints a renderer, a material, a widget or anything else (a pointer or a `Ref`) that has `GetColor` and
    /// `SetColor`.
    template <class Target>
    static Tween Tint(const Target& target, Color to, float seconds);
    /// `Tint` for the alpha alone.
    template <class Target>
    static Tween Fade(const Target& target, float alpha, float seconds);

    /// Tweens any number, vector or colour through `get()` and `set(value)`. Whole numbers are rounded.
    template <class Get, class Set>
    requires std::is_invocable_v<Get>
    static Tween Value(TweenOwner owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds);
    /// Tweens a field of the owner.
    template <class T>
    static Tween Field(TweenOwner owner, T& field, std::type_identity_t<T> to, float seconds) {
        return Value(
            owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }
    /// Hands `set` the values from `from` to `to`.
    template <class T, class Set>
    static Tween Between(TweenOwner owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Value(
            owner, [from] { return from; }, std::move(set), to, seconds);
    }
    /// A delayed call.
    static Tween After(TweenOwner owner, float seconds, Callback callback);

    /// An empty timeline, to be filled in the same tick. It takes over the tweens that it is given: from then on they
    /// are paused, completed and killed with it.
    static Tween Sequence(TweenOwner owner);
    /// Adds a step after everything so far.
    Tween Then(Tween step) const;
    /// Adds a step that starts together with the last one.
    Tween With(Tween step) const;
    Tween At(float seconds, Tween step) const;
    Tween Wait(float seconds) const;
    Tween Call(Callback callback) const;

    Tween Easing(Curve curve) const;
    Tween Delay(float seconds) const;
    /// Plays `times` times in all, each from the start.
    Tween Loop(int times = kForever) const;
    /// Plays `legs` times in all, forth and back in turn.
    Tween Yoyo(int legs = kForever) const;
    /// Takes the end value as an offset from the start value.
    Tween Relative() const;
    /// Ignores the time scale.
    Tween Unscaled() const;
    /// Runs on through `PauseAll`.
    Tween IgnorePauseAll() const;
    Tween Id(int id) const;
    /// A second owner to be found by and to die with: give `this` when a callback uses it and the target may outlive
    /// it.
    Tween Link(TweenOwner owner) const;
    /// Runs when the delay ends.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// The handle is already stale when this runs.
    Tween OnComplete(Callback callback) const;

    /// Neither completed nor killed.
    bool IsAlive() const;
    bool IsPlaying() const;
    /// The share of the current loop's time that has passed; 1 for a stale handle.
    float Progress() const;
    /// The same after easing: for a path, the share of its length that is covered.
    float EasedProgress() const;

    /// Stops where it is and runs no callback.
    void Kill() const;
    /// Jumps to the end and runs the callbacks. An endless loop is left running.
    void Complete() const;
    void Pause() const;
    void Play() const;
    void Restart() const;

    /// These touch only the tweens that exist at the moment of the call.
    static void KillAll();
    static void CompleteAll();
    static void PauseAll();
    static void PlayAll();
    static void KillOf(TweenOwner owner);
    static void CompleteOf(TweenOwner owner);
    static void PauseOf(TweenOwner owner);
    static void PlayOf(TweenOwner owner);
    static bool AnyOf(TweenOwner owner);
    static void KillId(int id);
    static void CompleteId(int id);
    static void PauseId(int id);
    static void PlayId(int id);

private:
    /// Writes the value for an eased progress.
    using Writer = std::function<void(float progress)>;
    /// Reads the start value and answers the writer.
    using Starter = std::function<Writer(bool relative)>;

    static Tween Start(TweenOwner owner, float seconds, Starter starter);
    template <class T>
    static T Mix(const T& from, const T& to, float progress);
    template <class Edit>
    Tween Edited(Edit edit) const;

    std::weak_ptr<TweenState> state_;
};

template <class T>
T Tween::Mix(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llround(from + (static_cast<double>(to) - from) * progress));
    } else {
        return from + (to - from) * progress;
    }
}

template <class Get, class Set>
requires std::is_invocable_v<Get> Tween Tween::Value(TweenOwner owner, Get get, Set set,
                                                     std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    using T = decltype(to);
    return Start(owner, seconds, [get, set, to](bool relative) -> Writer {
        const T from = get();
        const T end = relative ? T(from + to) : to;
        return [set, from, end](float progress) { set(Mix(from, end, progress)); };
    });
}

// The raw pointers below are safe to keep: a tween never reads or writes once its owner is gone.
template <class Target>
Tween Tween::Tint(const Target& target, Color to, float seconds) {
    auto* tinted = target ? &*target : nullptr;
    return Value(
        tinted, [tinted] { return tinted->GetColor(); }, [tinted](Color color) { tinted->SetColor(color); }, to,
        seconds);
}

template <class Target>
Tween Tween::Fade(const Target& target, float alpha, float seconds) {
    auto* faded = target ? &*target : nullptr;
    const auto set = [faded](float value) {
        Color color = faded->GetColor();
        color.a = value;
        faded->SetColor(color);
    };
    return Value(
        faded, [faded] { return faded->GetColor().a; }, set, alpha, seconds);
}
