#include "engine/ui/slider.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

REGISTER_COMPONENT(Slider);

namespace {

/// UI units; a thin track is hard to hit.
constexpr float kLeastTouchHeight = 64;

}  // namespace

void Slider::Describe(Schema& schema) {
    DESCRIBE_FIELDS(value_, fill_, thumb_, onChange, onRelease);
}

void Slider::OnCreate() {
    if (thumb_) {
        Button& button = *GetComponent<Widget>()->GetButton();
        const Rect area = button.Area();
        // The thumb sticks out past both ends.
        button.SetTouchSize({area.width + kLeastTouchHeight, std::max(area.height, kLeastTouchHeight)});
        button.SetSinks(false);
        button.onPress.Add(Callback(this, &Slider::FollowFinger));
        button.onDrag.Add(Callback(this, &Slider::FollowFinger));
        button.onRelease.Add(Callback(this, [this] { onRelease({value_, {}, GetObject()}); }));
    }
    Show();
}

void Slider::SetValue(float value, bool notify) {
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(everSet_, true) && value == value_) return;
    value_ = value;
    Show();
    if (notify) onChange({value_, {}, GetObject()});
}

Rect Slider::Track() const {
    if (!fill_ || fill_->GetObject()->Parent() != GetObject()) return GetComponent<Widget>()->LocalRect();
    const Rect rect = fill_->LocalRect();
    return Rect::Around(rect.Center() + Vec2(fill_->GetObject()->LocalPosition()), rect.Size());
}

void Slider::FollowFinger() {
    const Rect track = Track();
    SetValue((GetComponent<Button>()->TouchPoint().x - track.x) / track.width);
}

void Slider::Show() {
    if (fill_) fill_->SetFillAmount(value_);
    if (!thumb_) return;
    const Rect track = Track();
    thumb_->SetLocalXY({track.x + track.width * value_, thumb_->LocalPosition().y});
}
