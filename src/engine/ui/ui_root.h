#pragma once

#include "engine/render/draw_scope.h"

/// The top of an interface: a screen of at least 1280 × 720 UI units about its origin, x to the right and y up; a
/// window of another shape is wider or taller (see `ScreenShape`). It scales its object so that 360 UI units are 1 in
/// world space, half the height of a 16:9 screen. Everything below it is drawn over the game, in the
/// order of its panels and depths; a closed (inactive) part of the tree is never visited.
class UIRoot : public DrawScope {
public:
    UIRoot() { AddWalkMark(kUIRootMark); }

    /// The middle that every window shows whole.
    static constexpr float kWidth = 1280;
    static constexpr float kHeight = 720;
    /// A widget's world position times this is its place on the screen in UI units.
    static constexpr float kUnitsPerWorld = kHeight / 2;

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Hides the tree from the cameras, as `UISystem` draws it.
    void ModifyContext(DrawContext& context) const override { context.visible = false; }

    /// Of several roots, the greater is in front.
    int Depth() const { return depth_; }

    /// The whole window, and the part of it that the edges and corners of screens keep to, in UI units.
    static Rect Screen();
    static Rect Anchored();

    /// Between a widget's world position and the viewport, which runs from (0, 0) at the bottom left to (1, 1). A
    /// camera converts between that and the game's world.
    static Vec2 ToViewport(Vec2 world);
    static Vec2 FromViewport(Vec2 viewport);
    /// Between a widget's world position and window pixels from the top left.
    static Vec2 ToWindow(Vec2 world);
    static Vec2 FromWindow(Vec2 pixels);

private:
    int depth_ = 0;
};
