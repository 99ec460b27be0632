#pragma once

#include "engine/render/pose_history.h"
#include "engine/ui/ui_element.h"

class Button;
class Painter;
class Panel;

/// A rectangle of the interface, in UI units. A plain one draws nothing: it groups, marks a place or takes touches.
///
/// There are three switches: `SetActive` hides the object with all below it, `SetEnabled` only stops this widget from
/// being drawn, and `SetTouchable` only stops its touches.
class Widget : public UIElement {
public:
    Widget() { AddWalkMark(kWidgetMark); }

    void Describe(Schema& schema) override;

    /// A sprite or label that was given no size has that of its picture or text.
    virtual Vec2 Size() const { return glm::max(size_, 0.0f); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { size_ = glm::max(size, Vec2(0)); }
    void SetWidth(float width) { size_.x = std::max(width, 0.0f); }
    void SetHeight(float height) { size_.y = std::max(height, 0.0f); }

    /// The point of the rectangle that lies at the object's origin.
    Pivot GetPivot() const { return pivot_.value_or(Pivot::Center); }
    /// The object stays where it is, so the rectangle moves.
    void SetPivot(Pivot pivot) { pivot_ = pivot; }
    /// The rectangle and the children stay where they are, so the object moves.
    void SetPivotInPlace(Pivot pivot);
    /// In the object's own space.
    virtual Rect LocalRect() const;

    /// Its alpha is `Alpha()`; children inherit that, but not the tint.
    Color GetColor() const { return tint_.WithAlpha(Alpha()); }
    void SetColor(Color color);

    bool IsTouchable() const;
    /// Switches the object's `Button`; a widget without one becomes a plain blocker.
    void SetTouchable(bool touchable);
    /// The object's touch area, added if it has none.
    Ref<Button> GetButton();

    /// The nearest panel around it.
    Ref<Panel> GetPanel() const;

    /// In the object's own space. The painter already carries the alpha, this widget's own included.
    virtual void Draw(Painter& painter) const {}

protected:
    /// An axis that was not given is negative.
    Vec2 GivenSize() const { return size_; }
    Color Tint() const { return tint_; }
    bool HasPivot() const { return pivot_.has_value(); }

private:
    friend class UIList;

    Vec2 size_{-1};
    std::optional<Pivot> pivot_;
    Color tint_;
    PoseHistory history_;
};
