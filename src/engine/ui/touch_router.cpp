/*
 * Follows fingers from landing to lifting, and turns them into button events or the scrolling of a
 * view. Deliver sorts the touches by phase; Begin makes a grip, which carries the state that Move
 * and End read, so a finger without one is ignored. A grip may hold a button and a scroll view
 * together until scrolling starts, which releases the button and so rules out a click. The lists
 * used for hit testing are local to their functions and gone before an event is raised.
 */
#include "engine/ui/touch_router.h"

#include "engine/core/guarded.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_root.h"

namespace {

/// World units: how far a finger may wobble and still be a tap.
constexpr float kTapSlop = 14 / UIRoot::kUnitsPerWorld;

struct Hit {
    Ref<Button> button;
    Ref<ScrollView> scrollView;
};

Hit HitAt(Vec2 point) {
    const UIList list(UIList::Purpose::Touching);
    const UIList::Item* item = list.TopmostTouchArea(point);
    if (!item) return {};
    const Ref<ScrollView> around = item->object->GetComponentInParent<ScrollView>();
    // A view that can't be dragged counts as none, and the search does not go on to one further
    // up.
    return {item->button, around && around->IsDraggable() ? around : nullptr};
}

}  // namespace

void TouchRouter::Deliver() {
    for (const Touch& touch : Input::Touches()) {
        const Vec2 point = UIRoot::FromWindow(touch.position);
        const auto grip = std::ranges::find(grips_, touch.finger, &Grip::finger);
        Guarded("a touch", [&] {
            if (touch.phase == Touch::Phase::Began) return Begin(touch.finger, point);
            if (grip == grips_.end()) return;
            if (touch.phase == Touch::Phase::Moved) return Move(*grip, point);
            // Copied and erased first, so the grip is already gone from the list when End raises
            // events.
            const Grip lifted = *grip;
            grips_.erase(grip);
            End(lifted, touch.phase == Touch::Phase::Cancelled);
        });
    }
    if (Input::Wheel() != 0) Guarded("the wheel", [this] { TurnWheel(); });
}

void TouchRouter::Begin(int finger, Vec2 point) {
    const Hit hit = HitAt(point);
    if (!hit.button && !hit.scrollView) return;
    Grip& grip = grips_.emplace_back(Grip{finger, point, point});
    // A button that has a use for drags keeps them.
    if (!hit.button || !hit.button->onDrag) grip.scrollView = hit.scrollView;
    // A finger that catches a coasting list only stops it.
    if (grip.scrollView && grip.scrollView->IsCoasting()) return BeginScrolling(grip);
    if (!hit.button) return;
    grip.button = hit.button;
    // Paired with the decrement in ReleaseButton. The count and the touch point are set before
    // onPress, so its handlers see the new state.
    ++grip.button->fingers_;
    grip.button->touchPoint_ = grip.button->GetObject()->ToLocal({point, 0});
    grip.button->onPress({.sender = grip.button->GetObject()});
}

void TouchRouter::Move(Grip& grip, Vec2 point) {
    Vec2 from = std::exchange(grip.last, point);
    // Once set it stays set: a finger that strays and comes back is still no longer a still one.
    // The slop is 14 / 360, about 0.039 world units.
    grip.strayed |= glm::distance(point, grip.start) > kTapSlop;
    if (grip.scrollView && !grip.scrollView->IsActiveAndEnabled()) grip.scrollView = nullptr;
    // A view that another finger is dragging already is not taken over.
    if (grip.scrollView && grip.strayed && !grip.scrolling && !grip.scrollView->IsDragging()) {
        // The first drag counts from where the finger landed, so the distance spent on the slop is
        // not lost: a finger that strays at 0.05 scrolls by 0.05, not just by its last step.
        from = grip.start;
        BeginScrolling(grip);
    }
    if (grip.scrolling && grip.scrollView) {
        const Object& space = *grip.scrollView->GetObject()->Parent();
        // Both points are converted and then subtracted, which cancels the parent's position and
        // leaves a distance in its units. The view's object must have a parent.
        grip.scrollView->Drag(space.ToLocal({point, 0}) - space.ToLocal({from, 0}));
    } else if (grip.button && grip.button->IsActiveAndEnabled()) {
        grip.button->touchPoint_ = grip.button->GetObject()->ToLocal({point, 0});
        grip.button->onDrag({.sender = grip.button->GetObject()});
    }
}

void TouchRouter::End(Grip grip, bool cancelled) {
    if (grip.scrolling && grip.scrollView) grip.scrollView->EndDrag();
    // Must be decided before ReleaseButton, which empties grip.button.
    const Ref<Button> clicked = !cancelled && WouldClick(grip) ? grip.button : nullptr;
    ReleaseButton(grip);
    // Asked again because an onRelease handler may have disabled or hidden the button.
    if (clicked && clicked->IsActiveAndEnabled()) clicked->onClick({.sender = clicked->GetObject()});
}

void TouchRouter::TurnWheel() {
    if (ScrollView* view = HitAt(UIRoot::FromWindow(Input::PointerPosition())).scrollView)
        view->TurnWheel(Input::Wheel());
}

void TouchRouter::BeginScrolling(Grip& grip) {
    grip.scrolling = true;
    grip.scrollView->BeginDrag();
    ReleaseButton(grip);
}

void TouchRouter::ReleaseButton(Grip& grip) {
    // Emptying the grip first makes a second call do nothing, so fingers_ is lowered once for each
    // press.
    const Ref<Button> button = std::exchange(grip.button, nullptr);
    if (!button) return;
    --button->fingers_;
    button->onRelease({.sender = button->GetObject()});
}

bool TouchRouter::WouldClick(const Grip& grip) {
    if (!grip.button || grip.button->GetObject()->IsDoomed()) return false;
    const UIList list(UIList::Purpose::Touching);
    // Walks from front to back, so an item over the finger that lies in front of the button
    // prevents the click.
    for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
        const bool under = item->TakesTouchAt(grip.last);
        // A button that shrinks away from a finger which hasn't moved is still clicked.
        if (item->button == grip.button) return under || !grip.strayed;
        if (under) return false;
    }
    // The button is no longer on the list, for instance because its object was hidden while
    // pressed.
    return false;
}
