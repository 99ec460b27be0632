#pragma once

#include "engine/core/math.h"

/// The middle of the picture in screen units, which every window shows whole: all of a 16:9 window.
constexpr Vec2 kScreenSize{1280, 720};
/// Between these shapes (width over height) the interface reaches the window's edges; beyond them it keeps to the
/// middle of that shape, while the world and the backdrops still fill the window. The widest is that of the widest
/// common screens, sold as 21:9 (2560 × 1080).
constexpr float kTallestShape = 4.0f / 3;
constexpr float kWidestShape = 64.0f / 27;

/// How the picture fills a window of any shape. A window wider than 16:9 is more screen units wide, a taller one more
/// units high, and the middle `kScreenSize` is the same at every shape. Screen points start at the bottom left of the
/// window, y up; window coordinates at its top left, y down. It is plain arithmetic, so it serves without a window too.
class ScreenShape {
public:
    explicit ScreenShape(glm::ivec2 windowSize) : window_(glm::max(windowSize, 1)) {
        // Exact at 16:9, so that such a window is exactly the middle.
        size_ = window_.x * kScreenSize.y >= window_.y * kScreenSize.x
                    ? Vec2(kScreenSize.y * window_.x / window_.y, kScreenSize.y)
                    : Vec2(kScreenSize.x, kScreenSize.x * window_.y / window_.x);
    }

    /// The whole window in screen units.
    Vec2 Size() const { return size_; }
    /// The part of the window that the interface's edges and corners keep to, in screen units about its centre.
    Rect Anchored() const {
        const Vec2 most(kScreenSize.y * kWidestShape, kScreenSize.x / kTallestShape);
        return Rect::Around({0, 0}, glm::min(size_, most));
    }

    Vec2 WindowToScreen(Vec2 point) const { return Vec2(point.x, window_.y - point.y) * size_ / window_; }
    Vec2 ScreenToWindow(Vec2 point) const {
        const Vec2 pixels = point * window_ / size_;
        return {pixels.x, window_.y - pixels.y};
    }

private:
    Vec2 window_;
    Vec2 size_;
};
