#pragma once

#include <optional>

#include "engine/scene/component.h"

/// One of the nine points of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// "topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom" or "bottomRight".
bool Parse(std::string_view text, Pivot& pivot);
/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 FractionOf(Pivot pivot);

/// What widgets, panels and models have in common: a place in the order of drawing and an opacity, both of which
/// pass down to everything below them.
///
/// Within a panel a greater depth is in front, and among equals whatever comes later in the tree.
class UIElement : public Component {
public:
    UIElement() { AddWalkMark(kUIElementMark); }

    void Describe(Schema& schema) override;

    /// Its own if it was given one, else that of the element above it; directly within a panel, 0.
    int Depth() const;
    const std::optional<int>& OwnDepth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    float Alpha() const { return alpha_; }
    /// At 0, nothing on or below it is drawn or takes touches.
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

private:
    std::optional<int> depth_;
    float alpha_ = 1;
};

/// Gives a depth and an opacity to the actors and particles on and below its object. They are drawn among the
/// widgets, clipped and faded with them, and sorted by z among themselves. A scale of 20 is their size in play.
class UIModel : public UIElement {};
