#pragma once

#include "engine/ui/panel.h"

/// A clipping panel whose children are dragged along one axis, with momentum and springy ends. A drag may start
/// anywhere in its window, on a button too, which then doesn't click. With `centerOnChild` it is a carousel that
/// always comes to rest on one of its children.
class ScrollView : public Panel {
public:
    enum class Movement { Horizontal, Vertical };
    /// Per second: the share of the way left that a spring covers, at first.
    static constexpr float kDefaultStrength = 8;

    void Describe(Schema& schema) override;
    void OnDisable() override;
    void OnAnimate() override;

    /// Puts the object at this local position at once and keeps the window still, ending any motion.
    void MoveTo(Vec2 localPosition);
    /// Glides there, as far as the bounds allow.
    void SpringTo(Vec2 localPosition, float strength = kDefaultStrength);
    /// Shows the start of the content: its left or top end.
    void ResetPosition();
    /// Pulls it back if it has been moved past an end.
    void RestrictWithinBounds(bool instant = true);
    /// Brings an object within it to the middle of the window and raises `Centered`.
    void CenterOn(Object* child, bool instant = false);
    Ref<Object> CenteredObject() const { return centered_; }

    /// What can be scrolled into view, in its own space: the given rectangle, or else all its active widgets.
    Rect ContentBounds() const;
    void SetContentBounds(std::optional<Rect> bounds) { bounds_ = bounds; }
    bool IsDragging() const { return dragging_; }
    bool IsMoving() const { return dragging_ || velocity_ != 0 || target_; }
    /// Whether the player can move it; code always can.
    bool IsDraggable() const { return draggable_; }
    void SetDraggable(bool draggable) { draggable_ = draggable; }

    /// A child has been chosen as the middle one; the glide towards it is only beginning.
    Event<Ref<Object>> Centered;
    /// A spring has arrived.
    Event<> Arrived;

private:
    friend class TouchRouter;

    /// The least and greatest local position along the axis.
    struct Range {
        float least, most;
        float Clamp(float position) const { return std::clamp(position, least, most); }
    };

    int Axis() const { return movement_ == Movement::Horizontal ? 0 : 1; }
    float Along() const { return GetObject()->LocalPosition()[Axis()]; }
    /// The local position, with another place along the axis.
    Vec2 With(float along) const;
    void Place(Vec2 localPosition);
    void Halt();
    /// The local position along the axis at which this coordinate of the content is in the middle of the window.
    float PositionCentring(float coordinate) const;
    float PositionCentring(const Object& child) const;
    Range Travel() const;
    /// The active child that would be nearest the middle at that position; with a `side`, only beyond it that way.
    Ref<Object> NearestChild(float position, int side = 0) const;
    void Coast();
    void Glide();

    bool IsCoasting() const;
    void BeginDrag();
    /// In the parent's space.
    void Drag(Vec2 distance);
    void EndDrag();
    void TurnWheel(float notches);

    Movement movement_ = Movement::Horizontal;
    bool centerOnChild_ = false;
    bool draggable_ = true;
    std::optional<Rect> bounds_;
    /// Kept free around the widgets when there are no given bounds, in UI units.
    float margin_ = 0;

    bool dragging_ = false;
    float draggedThisTick_ = 0;
    /// UI units per second.
    float velocity_ = 0;
    std::optional<Vec2> target_;
    float strength_ = kDefaultStrength;
    Ref<Object> centered_;
};
