/*
 * Keeps the active roots in drawing order and builds lists of widgets on demand: a fresh touch
 * list for each query, and a drawing list on each draw, which is kept so that poses can be
 * remembered before the next tick. Drawing hangs on the graphics overlay for as long as the system
 * lives. A root that comes or goes only raises a counter, and the way through the tree catches up
 * when it is next asked for.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/clock.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_root.h"

namespace {

/// Where a tap is tried across an area, the middle first.
constexpr float kTapFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Climbs until the parent is missing or carries a `UIRoot`, so the root's own name is left out:
// "ok" in "menu" under a root gives "menu/ok".
std::string PathBelowRoot(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return !parent || parent->GetComponent<UIRoot>() ? object.Name() : PathBelowRoot(*parent) + "/" + object.Name();
}

// Tries 25 points, the middle row first: an area of 100 by 40 at the origin starts with (50, 20),
// then (30, 20). Items are compared by address, so `item` must belong to `list`.
std::optional<Vec2> FreePoint(const UIList& list, const UIList::Item& item, const Rect& area) {
    for (const float y : kTapFractions) {
        for (const float x : kTapFractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            if (list.TopmostTouchArea(point) == &item) return point;
        }
    }
    return {};
}

}  // namespace

UISystem::UISystem() : way_(std::make_unique<UIWay>()), router_(std::make_unique<TouchRouter>()) {
    Graphics::Get().SetOverlay({this, &UISystem::Draw});
}

UISystem::~UISystem() {
    // The overlay's callback refers to this object, so it is taken back before the members go.
    Graphics::Get().SetOverlay({});
}

std::vector<WidgetReport> UISystem::VisibleWidgets() const {
    std::vector<WidgetReport> reports;
    const UIList list(UIList::Purpose::Touching);
    for (const UIList::Item& item : list.Items()) {
        const auto* label = dynamic_cast<const Label*>(item.widget);
        const auto* sprite = dynamic_cast<const Sprite*>(item.widget);
        const Rect area = item.Visible(item.scrollView ? item.scrollView->ClipRect()
                                       : item.button   ? item.button->Area()
                                                       : item.widget->LocalRect());
        if (area.width <= 0 || area.height <= 0) continue;

        // The conversion may turn an axis round, so the smaller and larger corners are sorted out
        // again below.
        const Vec2 a = UIRoot::ToWindow(area.Min()), b = UIRoot::ToWindow(area.Max());
        const auto free = item.button || item.scrollView ? FreePoint(list, item, area) : std::nullopt;
        reports.push_back({.object = item.object,
                           .path = PathBelowRoot(*item.object),
                           .text = label ? TextLayout::StripMarkup(label->Text()) : "",
                           .sprite = sprite ? sprite->SpriteName() : "",
                           .rect = Rect::Between(glm::min(a, b), glm::max(a, b)),
                           .tappable = free.has_value(),
                           .tapPoint = UIRoot::ToWindow(free.value_or(area.Center()))});
    }
    return reports;
}

Ref<Object> UISystem::TouchAreaAt(Vec2 pixels) const {
    const UIList list(UIList::Purpose::Touching);
    const UIList::Item* item = list.TopmostTouchArea(UIRoot::FromWindow(pixels));
    return item ? item->object : nullptr;
}

void UISystem::DeliverInput() {
    router_->Deliver();
}

void UISystem::RememberPoses() {
    if (!interpolating_) return;
    // As drawn after the last tick, if it was: nothing but a tick takes a widget away.
    if (drawn_ && drawnAfter_ == Clock::Ticks()) return drawn_->RememberPoses();
    UIList(UIList::Purpose::Drawing).RememberPoses();
}

void UISystem::Draw(Painter& painter) {
    // Once a draw has fallen between ticks this stays set, and `RememberPoses` does its work from
    // then on.
    interpolating_ |= painter.TickFraction() < 1;
    drawn_ = std::make_unique<UIList>(UIList::Purpose::Drawing);
    drawnAfter_ = Clock::Ticks();
    drawn_->Draw(painter);
}

const UIWay& UISystem::Way() const {
    way_->Follow(roots_, rootChanges_);
    return *way_;
}

void UISystem::Add(UIRoot& root) {
    // The size of the list would not do: one root leaving and another coming would look like no
    // change.
    ++rootChanges_;
    // A new root goes behind its equals in the list: with depths 0, 5, 5, another 5 comes last and
    // is drawn over them.
    roots_.insert(std::ranges::upper_bound(roots_, root.Depth(), {}, [](UIRoot* other) { return other->Depth(); }),
                  &root);
}

void UISystem::Remove(UIRoot& root) {
    ++rootChanges_;
    std::erase_if(roots_, [&](const Ref<UIRoot>& other) { return other.Get() == &root; });
}
