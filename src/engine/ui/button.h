#pragma once

#include <optional>

#include "engine/scene/action.h"
#include "engine/scene/component.h"

/// A touch area, as large as the widget on its object. Only the topmost one under a finger hears of it, so one with
/// no actions is a blocker. A widget with `onClick`, `onPress`, `onRelease`, `onDrag` or `touchable` gets one by
/// itself. Switching the component off lets touches through.
///
/// A bound method may take a `Ref<Object>`, which is the button's object.
class Button : public Component {
public:
    Button() { AddWalkMark(kButtonMark); }

    void Describe(Schema& schema) override;
    void OnAnimate() override;
    void OnDisable() override { sunk_ = 0; }

    /// In the object's own space.
    Rect Area() const;
    bool IsPressed() const { return fingers_ > 0; }
    /// Where the finger is, or last was, in the object's own space.
    Vec2 TouchPoint() const { return touchPoint_; }
    void SetTouchSize(Vec2 size) { touchSize_ = size; }
    void SetSinks(bool sinks) { sink_ = sinks; }
    /// By how much it is drawn smaller for being pressed. The object's own scale is left to the game.
    float SinkScale() const;

    Action onPress;
    /// Follows every press, wherever the finger ends and even if the button was switched off meanwhile.
    Action onRelease;
    /// After the release, if the finger is still on the button and has not scrolled anything.
    Action onClick;
    /// For each move of a finger that came down on it.
    Action onDrag;

private:
    friend class TouchRouter;

    /// In place of the widget's rectangle, about its centre.
    std::optional<Vec2> touchSize_;
    /// Without it, all that take clicks or presses sink, except the very large ones such as backdrops.
    std::optional<bool> sink_;
    int fingers_ = 0;
    Vec2 touchPoint_{0};
    /// From 0 (up) to 1 (down).
    float sunk_ = 0;
};
