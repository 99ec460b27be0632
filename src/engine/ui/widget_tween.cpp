/*
 * Runs tweens in two layers: `WidgetTween` keeps the time and turns it into a curve's progress,
 * and `PropertyTween` turns progress into a value between two ends. A run starts either from a
 * template through `Play`, which fills in missing ends by `Prepare`, or from code through `Begin`,
 * which sets both ends itself. `OnAnimate` then advances it until it ends, is stopped or is
 * disabled.
 */
#include "engine/ui/widget_tween.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/widget.h"

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenColor);
REGISTER_COMPONENT(TweenWidth);
REGISTER_COMPONENT(TweenHeight);

namespace {

using namespace TweenProperty;

/// Seconds, so that summed ticks reach a duration on the tick that they should.
constexpr float kSlack = 1e-4f;

// The empty tag picks the overload, so `PropertyTween` needs no branches. The overloads below that
// go through a component need it to be on the object.
Vec3 Get(Position, Object& object) {
    return object.LocalPosition();
}
Vec3 Get(Scale, Object& object) {
    return object.LocalScale();
}
float Get(Rotation, Object& object) {
    return object.LocalAngle();
}
float Get(Alpha, Object& object) {
    return object.GetComponent<UIElement>()->Alpha();
}
Color Get(Tint, Object& object) {
    return object.GetComponent<Widget>()->GetColor();
}
float Get(Width, Object& object) {
    return object.GetComponent<Widget>()->Width();
}
float Get(Height, Object& object) {
    return object.GetComponent<Widget>()->Height();
}

void Set(Position, Object& object, Vec3 value) {
    object.SetLocalPosition(value);
}
void Set(Scale, Object& object, Vec3 value) {
    object.SetLocalScale(value);
}
void Set(Rotation, Object& object, float value) {
    object.SetLocalAngle(value);
}
void Set(Alpha, Object& object, float value) {
    object.GetComponent<UIElement>()->SetAlpha(value);
}
// This writes the alpha too, so a colour tween and an alpha tween running together overwrite each
// other.
void Set(Tint, Object& object, Color value) {
    object.GetComponent<Widget>()->SetColor(value);
}
void Set(Width, Object& object, float value) {
    object.GetComponent<Widget>()->SetWidth(value);
}
void Set(Height, Object& object, float value) {
    object.GetComponent<Widget>()->SetHeight(value);
}

/// A scale as an object writes its own: one, two or three numbers.
struct WrittenScale {
    Vec3 value{1};
};

bool Parse(std::string_view text, WrittenScale& scale) {
    float uniform = 1;
    // A lone number is tried first: "2" becomes (2, 2, 2).
    if (!::Parse(text, uniform)) return ::Parse(text, scale.value);
    scale.value = Vec3(uniform);
    return true;
}

template <class Property>
void DescribeEnd(Schema& schema, std::string_view name, std::optional<typename Property::Value>& end) {
    if constexpr (std::is_same_v<Property, Scale>) {
        std::optional<WrittenScale> written;
        schema.Field(name, written);
        // Without the attribute the end stays as it was, and `Prepare` can fill it in if empty.
        if (written) end = written->value;
    } else {
        schema.Field(name, end);
    }
}

}  // namespace

void WidgetTween::Describe(Schema& schema) {
    DESCRIBE_METHOD(Play);
    if (!schema.Element()) return;
    // Set before the fields are read, so that the template can still switch it off.
    play_ = true;
    DESCRIBE_FIELDS(duration_, delay_, onFinished_, play_);
    schema.Field("repeat", repeat_, {"once", "loop", "pingPong"});
    schema.Field("ease", authoredCurve_);
    curve_ = authoredCurve_;
}

void WidgetTween::OnEnable() {
    if (play_) Play();
}

void WidgetTween::OnDisable() {
    playing_ = false;
}

void WidgetTween::Play() {
    // Both ends must be filled before `Apply`, which reads them unchecked.
    Prepare();
    elapsed_ = 0;
    playing_ = true;
    // Applied before any delay has passed, so the property waits at its start.
    Apply(curve_.Evaluate(0));
}

void WidgetTween::Stop() {
    playing_ = false;
}

void WidgetTween::Restart(float seconds) {
    duration_ = seconds;
    delay_ = 0;
    curve_ = Ease::Linear;
    repeat_ = Repeat::Once;
    onFinished_.Clear();
    play_ = false;
    elapsed_ = 0;
    playing_ = true;
}

void WidgetTween::OnAnimate() {
    if (!playing_) return;
    elapsed_ += Clock::UnscaledDelta();
    const float time = elapsed_ - delay_;
    if (time < 0) return;
    // Three ticks of 0.1 may sum to just under 0.3, and the slack still ends the run on the third.
    // Catching a zero duration here also keeps it out of the divisions below.
    if (duration_ <= 0 || (repeat_ == Repeat::Once && time + kSlack >= duration_)) {
        // Cleared before the callback, which may begin this same tween again.
        playing_ = false;
        Apply(curve_.Evaluate(1));
        return onFinished_();
    }
    // Whole rounds are dropped, or an idle motion would grow coarse over the hours.
    const float round = repeat_ == Repeat::PingPong ? 2 * duration_ : duration_;
    const float within = std::fmod(time, round);
    elapsed_ = delay_ + within;
    // For a ping-pong of 2 seconds after a delay of 1, an elapsed 8 gives a time of 7, a round of
    // 4 and 3 within it. Progress 1.5 is then mirrored to 0.5, on the way back. The delay is kept
    // in `elapsed_`, so it is not waited for again.
    const float progress = within / duration_;
    Apply(curve_.Evaluate(progress <= 1 ? progress : 2 - progress));
}

template <class Property>
PropertyTween<Property>& PropertyTween<Property>::Begin(TweenTarget target, float seconds, Value to) {
    Object& object = *target.object;
    Ref<PropertyTween> tween = object.GetComponent<PropertyTween>();
    if (!tween) tween = object.AddComponent<PropertyTween>();
    tween->Restart(seconds);
    // Must follow `Restart`, which clears `play_`: otherwise enabling could start the template's
    // run.
    tween->SetEnabled(true);
    tween->from_ = Get(Property(), object);
    tween->to_ = to;
    // The tween still counts as playing, so a callback added after `Begin` is called by a later
    // `OnAnimate`.
    if (seconds <= 0) tween->Apply(1);
    return *tween;
}

template <class Property>
void PropertyTween<Property>::Cancel(TweenTarget target) {
    if (const Ref<PropertyTween> tween = target.object->GetComponent<PropertyTween>()) tween->Stop();
}

template <class Property>
PropertyTween<Property>& PropertyTween<Property>::From(Value from) {
    from_ = from;
    // With no duration the end value is already set and must not be undone.
    if (duration_ > 0) Apply(0);
    return *this;
}

template <class Property>
void PropertyTween<Property>::Describe(Schema& schema) {
    WidgetTween::Describe(schema);
    DescribeEnd<Property>(schema, "from", from_);
    DescribeEnd<Property>(schema, "to", to_);
    DescribeEnd<Property>(schema, "by", by_);
}

template <class Property>
void PropertyTween<Property>::Prepare() {
    const Value own = Get(Property(), *GetObject());
    // Ends once filled are kept: from 10 with a `by` of 5, each `Play` goes from 10 to 15 and does
    // not creep on. A given `to` wins over `by`.
    if (!from_) from_ = own;
    if (!to_) to_ = by_ ? *from_ + *by_ : own;
}

template <class Property>
void PropertyTween<Property>::Apply(float progress) {
    // The end is taken exactly, free of rounding. A curve may overshoot: from 10 to 20, progress
    // 1.1 gives 21.
    Set(Property(), *GetObject(), progress == 1 ? *to_ : *from_ + (*to_ - *from_) * progress);
}

template class PropertyTween<Position>;
template class PropertyTween<Scale>;
template class PropertyTween<Rotation>;
template class PropertyTween<Alpha>;
template class PropertyTween<Tint>;
template class PropertyTween<Width>;
template class PropertyTween<Height>;
