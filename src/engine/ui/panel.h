#pragma once

#include "engine/ui/ui_element.h"

/// A group of widgets that is sorted as one: the depths within it count only there, and its own depth places it among
/// its neighbours. It may clip its content to a rectangle, or cut an oval hole in it. Switching the component off
/// hides the content and stops its touches.
class Panel : public UIElement {
public:
    enum class Clip { None, Rectangle, Hole };

    Panel() { AddWalkMark(kPanelMark); }

    void Describe(Schema& schema) override;

    Clip Clipping() const { return clip_; }
    /// Centre x, centre y, width and height, before the offset.
    Vec4 ClipRegion() const { return {center_, size_}; }
    void SetClipRegion(Vec4 region);
    /// Added to the centre. Scrolling moves the object one way and this the other, so that the window stands still.
    Vec2 ClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vec2 offset) { clipOffset_ = offset; }
    /// In the object's own space.
    Rect ClipRect() const { return Rect::Around(center_ + clipOffset_, size_); }

private:
    Clip clip_ = Clip::None;
    Vec2 center_{0};
    Vec2 size_{0};
    Vec2 clipOffset_{0};
};
