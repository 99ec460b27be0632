#include "engine/ui/scroll_view.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/widget.h"

REGISTER_COMPONENT(ScrollView);

namespace {

/// The share of the finger's move that the content follows beyond an end.
constexpr float kOverscrollGive = 0.4f;
/// The weight of the last tick in the finger's measured speed.
constexpr float kSpeedSmoothing = 0.4f;
/// Per second. A fling travels its speed divided by this.
constexpr float kFriction = 4.5f;
constexpr float kOverscrollFriction = 40;
/// UI units per second.
constexpr float kRestSpeed = 15;
constexpr float kCatchSpeed = 150;
constexpr float kFastestFling = 5000;
/// UI units.
constexpr float kArrivalDistance = 0.3f;
constexpr float kWheelStep = 120;

float Decay(float rate) {
    return std::exp(-rate * Clock::UnscaledDelta());
}

/// From the object's own space to its parent's. Unlike a way through world space, this works while a popup around
/// them is scaled to nothing.
Vec2 InParent(const Object& object, Vec2 point) {
    return object.LocalPosition() + object.LocalRotation() * (Vec3(point, 0) * object.LocalScale());
}

void Include(std::optional<Rect>& bounds, Vec2 point) {
    bounds = bounds ? Rect::Between(glm::min(bounds->Min(), point), glm::max(bounds->Max(), point))
                    : Rect::Between(point, point);
}

/// Of the active widgets below the object, in its own space.
std::optional<Rect> BoundsBelow(const Object& object) {
    std::optional<Rect> bounds;
    for (const auto& child : object.OwnedChildren()) {
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        const Ref<Widget> widget = child->GetComponent<Widget>();
        for (const auto& rect : {BoundsBelow(*child), widget ? std::optional(widget->LocalRect()) : std::nullopt}) {
            if (!rect) continue;
            Include(bounds, InParent(*child, rect->Min()));
            Include(bounds, InParent(*child, rect->Max()));
        }
    }
    return bounds;
}

}  // namespace

void ScrollView::Describe(Schema& schema) {
    Panel::Describe(schema);
    schema.Field("movement", movement_, {"horizontal", "vertical"});
    DESCRIBE_FIELDS(centerOnChild_, draggable_, bounds_, margin_);
}

void ScrollView::OnDisable() {
    // What was chosen stays chosen, so a glide is finished rather than dropped.
    if (target_) Place(*target_);
    Halt();
    dragging_ = false;
}

void ScrollView::OnAnimate() {
    if (dragging_) {
        velocity_ = Lerp(velocity_, std::exchange(draggedThisTick_, 0) / Clock::UnscaledDelta(), kSpeedSmoothing);
    } else if (target_) {
        Glide();
    } else if (velocity_ != 0) {
        Coast();
    }
}

void ScrollView::MoveTo(Vec2 localPosition) {
    Halt();
    Place(localPosition);
}

void ScrollView::SpringTo(Vec2 localPosition, float strength) {
    localPosition[Axis()] = Travel().Clamp(localPosition[Axis()]);
    velocity_ = 0;
    target_ = localPosition;
    strength_ = strength;
}

void ScrollView::ResetPosition() {
    const Range travel = Travel();
    MoveTo(With(movement_ == Movement::Horizontal ? travel.most : travel.least));
}

void ScrollView::RestrictWithinBounds(bool instant) {
    const float within = Travel().Clamp(Along());
    if (within == Along()) return;
    instant ? MoveTo(With(within)) : SpringTo(With(within));
}

void ScrollView::CenterOn(Object* child, bool instant) {
    if (!child) return;
    const Vec2 position = With(Travel().Clamp(PositionCentring(*child)));
    instant ? MoveTo(position) : SpringTo(position);
    centered_ = child;
    Centered(child);
}

Rect ScrollView::ContentBounds() const {
    if (bounds_) return *bounds_;
    const std::optional<Rect> widgets = BoundsBelow(*GetObject());
    return widgets ? Rect::Around(widgets->Center(), widgets->Size() + 2 * margin_) : ClipRect();
}

Vec2 ScrollView::With(float along) const {
    Vec2 position = GetObject()->LocalPosition();
    position[Axis()] = along;
    return position;
}

void ScrollView::Place(Vec2 localPosition) {
    SetClipOffset(ClipOffset() - (localPosition - Vec2(GetObject()->LocalPosition())));
    GetObject()->SetLocalXY(localPosition);
}

void ScrollView::Halt() {
    velocity_ = 0;
    target_.reset();
}

float ScrollView::PositionCentring(float coordinate) const {
    return Along() + ClipRect().Center()[Axis()] - coordinate;
}

float ScrollView::PositionCentring(const Object& child) const {
    Vec2 point(0);
    for (const Object* link = &child; link && link != GetObject(); link = link->Parent())
        point = InParent(*link, point);
    return PositionCentring(point[Axis()]);
}

ScrollView::Range ScrollView::Travel() const {
    if (centerOnChild_) {
        std::optional<Range> range;
        for (const auto& child : GetObject()->OwnedChildren()) {
            if (!child->IsActiveSelf()) continue;
            const float position = PositionCentring(*child);
            range = range ? Range{std::min(range->least, position), std::max(range->most, position)}
                          : Range{position, position};
        }
        return range.value_or(Range{Along(), Along()});
    }
    const Rect content = ContentBounds();
    const float halfWindow = ClipRect().Size()[Axis()] / 2;
    const float least = PositionCentring(content.Max()[Axis()] - halfWindow);
    const float most = PositionCentring(content.Min()[Axis()] + halfWindow);
    if (least <= most) return {least, most};
    // Content that fits keeps to the left or the top.
    return movement_ == Movement::Horizontal ? Range{most, most} : Range{least, least};
}

Ref<Object> ScrollView::NearestChild(float position, int side) const {
    Ref<Object> nearest;
    float least = std::numeric_limits<float>::max();
    for (const auto& child : GetObject()->OwnedChildren()) {
        const float distance = PositionCentring(*child) - position;
        if (!child->IsActiveSelf() || (side != 0 && distance * side < 1) || std::abs(distance) >= least) continue;
        least = std::abs(distance);
        nearest = child.get();
    }
    return nearest;
}

void ScrollView::Coast() {
    Place(With(Along() + velocity_ * Clock::UnscaledDelta()));
    velocity_ *= Decay(Travel().Clamp(Along()) == Along() ? kFriction : kOverscrollFriction);
    if (std::abs(velocity_) > kRestSpeed) return;
    velocity_ = 0;
    RestrictWithinBounds(false);
}

void ScrollView::Glide() {
    const Vec2 left = (*target_ - Vec2(GetObject()->LocalPosition())) * Decay(strength_);
    if (glm::length(left) > kArrivalDistance) return Place(*target_ - left);
    MoveTo(*target_);
    Arrived();
}

bool ScrollView::IsCoasting() const {
    return !dragging_ && std::abs(velocity_) > kCatchSpeed;
}

void ScrollView::BeginDrag() {
    Halt();
    dragging_ = true;
    draggedThisTick_ = 0;
}

void ScrollView::Drag(Vec2 distance) {
    const Range travel = Travel();
    // The finger's place, as if the ends had no resistance.
    const float within = travel.Clamp(Along());
    const float free = within + (Along() - within) / kOverscrollGive + distance[Axis()];
    const float position = Lerp(travel.Clamp(free), free, kOverscrollGive);
    draggedThisTick_ += position - Along();
    Place(With(position));
}

void ScrollView::EndDrag() {
    if (!std::exchange(dragging_, false)) return;
    velocity_ = std::clamp(velocity_, -kFastestFling, kFastestFling);
    if (centerOnChild_) {
        const float rest = Along() + std::exchange(velocity_, 0) / kDefaultStrength;
        CenterOn(NearestChild(rest));
    } else {
        RestrictWithinBounds(false);
    }
}

void ScrollView::TurnWheel(float notches) {
    if (dragging_) return;
    // Turning it towards the player shows what is further down, or further right.
    const float direction = movement_ == Movement::Horizontal ? notches : -notches;
    const float from = target_ ? (*target_)[Axis()] : Along();
    if (centerOnChild_) {
        CenterOn(NearestChild(from, direction > 0 ? 1 : -1));
    } else {
        SpringTo(With(from + direction * kWheelStep));
    }
}
