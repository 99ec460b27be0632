#pragma once

#include "engine/core/math.h"

/// The picture in screen units, which are the same at every window size. The origin is its bottom left, y up.
constexpr Vec2 kScreenSize{1280, 720};

/// Where the 16:9 picture lies in a window. Window coordinates start at the top left, y down. It is plain arithmetic,
/// so it serves without a window too.
class Letterbox {
public:
    explicit Letterbox(glm::ivec2 windowSize) {
        const Vec2 window = glm::max(windowSize, 1);
        const float scale = std::min(window.x / kScreenSize.x, window.y / kScreenSize.y);
        size_ = glm::max(glm::round(kScreenSize * scale), 1.0f);
        corner_ = glm::floor((window - size_) / 2.0f);
    }

    /// The picture's top left and size in the window.
    glm::ivec2 Corner() const { return corner_; }
    glm::ivec2 Size() const { return size_; }

    /// A point on the bars maps to outside the screen.
    Vec2 WindowToScreen(Vec2 point) const {
        const Vec2 fraction = (point - corner_) / size_;
        return Vec2(fraction.x, 1 - fraction.y) * kScreenSize;
    }
    Vec2 ScreenToWindow(Vec2 point) const {
        const Vec2 fraction = point / kScreenSize;
        return corner_ + Vec2(fraction.x, 1 - fraction.y) * size_;
    }

private:
    Vec2 corner_;
    Vec2 size_;
};
