#include "engine/ui/button.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/widget.h"

REGISTER_COMPONENT(Button);

namespace {

constexpr float kSunkScale = 0.92f;
constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.1f;
/// UI units. Anything larger is a backdrop or a balloon, whose edges should stay put.
constexpr float kLargestSinking = 600;

}  // namespace

void Button::Describe(Schema& schema) {
    DESCRIBE_FIELDS(onPress, onRelease, onClick, onDrag, touchSize_, sink_);
}

void Button::OnAnimate() {
    if (!IsPressed() && sunk_ == 0) return;
    const Rect area = Area();
    const bool sinks = sink_.value_or((onClick || onPress) && std::max(area.width, area.height) <= kLargestSinking);
    sunk_ = Clamp01(sunk_ + Clock::UnscaledDelta() / (IsPressed() && sinks ? kSinkSeconds : -kRiseSeconds));
}

Rect Button::Area() const {
    const Ref<Widget> widget = GetComponent<Widget>();
    const Rect rect = widget ? widget->LocalRect() : Rect();
    return touchSize_ ? Rect::Around(rect.Center(), *touchSize_) : rect;
}

float Button::SinkScale() const {
    return Lerp(1.0f, kSunkScale, sunk_);
}
