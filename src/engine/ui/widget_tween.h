#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

/// Names an object by itself or by any of its components, as a pointer or a `Ref`.
struct TweenTarget {
    TweenTarget(Object* target) : object(target) {}
    TweenTarget(const Component* target) : object(target ? target->GetObject() : nullptr) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.Get()) {}

    Ref<Object> object;
};

/// Moves one property of its object, in unscaled time. An object has one tween of each kind, so beginning another
/// replaces it. They know nothing of the value tweens' kill-all, complete-all and pause-all.
///
///     TweenScale::Begin(popup, 0.2f, Vec3(1)).From(Vec3(0.5f)).SetEase(Ease::OutQuad).OnFinished({this,
///     &Shop::OnOpen}); <TweenRotation by="-360" duration="3" repeat="loop"/>
///
/// One begun by code ends for good, with no callback, when its object is deactivated; begun on an inactive object,
/// it waits for it. One placed in a template plays from its start whenever its object is shown, until code begins
/// another.
class WidgetTween : public Component {
public:
    enum class Repeat { Once, Loop, PingPong };

    void Describe(Schema& schema) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    /// From the start, with the settings that it has.
    void Play();
    /// Leaves the property where it is and calls nobody.
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// The curve that the template gave it, whatever code has begun since.
    const Curve& AuthoredCurve() const { return authoredCurve_; }

protected:
    /// Forgets the last run's settings and plays.
    void Restart(float seconds);
    /// 0 is the start and 1 the end; curves may go beyond.
    virtual void Apply(float progress) = 0;
    /// Fills in what the template left to the object's own state.
    virtual void Prepare() = 0;

    /// Seconds; for a ping-pong, of one way.
    float duration_ = 1;
    float delay_ = 0;
    Curve curve_;
    Repeat repeat_ = Repeat::Once;
    Action onFinished_;

private:
    Curve authoredCurve_;
    /// It plays whenever it is shown.
    bool play_ = false;
    bool playing_ = false;
    float elapsed_ = 0;
};

/// The tween of a property, which says how its value is read and written.
template <class Property>
class PropertyTween final : public WidgetTween {
public:
    using Value = typename Property::Value;

    /// From the present value, linearly. A duration of 0 sets the value at once.
    static PropertyTween& Begin(TweenTarget target, float seconds, Value to);
    /// Stops the object's tween of this kind, if it has one.
    static void Cancel(TweenTarget target);

    /// Also sets the property now.
    PropertyTween& From(Value from);
    PropertyTween& SetEase(Curve curve) { return curve_ = std::move(curve), *this; }
    PropertyTween& SetDelay(float seconds) { return delay_ = seconds, *this; }
    PropertyTween& Loop() { return repeat_ = Repeat::Loop, *this; }
    PropertyTween& PingPong() { return repeat_ = Repeat::PingPong, *this; }
    PropertyTween& OnFinished(Callback callback) { return onFinished_.Add(std::move(callback)), *this; }

    void Describe(Schema& schema) override;

private:
    void Apply(float progress) override;
    void Prepare() override;

    std::optional<Value> from_, to_;
    /// In place of `to`: the distance from the start.
    std::optional<Value> by_;
};

namespace TweenProperty {

template <class T>
struct Of {
    using Value = T;
};
struct Position : Of<Vec3> {};
struct Scale : Of<Vec3> {};
struct Rotation : Of<float> {};
struct Alpha : Of<float> {};
struct Tint : Of<Color> {};
struct Width : Of<float> {};
struct Height : Of<float> {};

}  // namespace TweenProperty

/// Of the local position, scale, and angle about z in degrees.
using TweenPosition = PropertyTween<TweenProperty::Position>;
using TweenScale = PropertyTween<TweenProperty::Scale>;
using TweenRotation = PropertyTween<TweenProperty::Rotation>;
/// Of the object's widget, panel or model.
using TweenAlpha = PropertyTween<TweenProperty::Alpha>;
/// Of the object's widget.
using TweenColor = PropertyTween<TweenProperty::Tint>;
using TweenWidth = PropertyTween<TweenProperty::Width>;
using TweenHeight = PropertyTween<TweenProperty::Height>;

extern template class PropertyTween<TweenProperty::Position>;
extern template class PropertyTween<TweenProperty::Scale>;
extern template class PropertyTween<TweenProperty::Rotation>;
extern template class PropertyTween<TweenProperty::Alpha>;
extern template class PropertyTween<TweenProperty::Tint>;
extern template class PropertyTween<TweenProperty::Width>;
extern template class PropertyTween<TweenProperty::Height>;
