#pragma once

#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/flat_pose.h"

class Button;
class Component;
class Painter;
class Renderer;
class ScrollView;
class Widget;

/// Everything that the interface shows or offers to touch at one moment, back to front. Drawing and touching share
/// this one order. It holds plain pointers, so it is gathered afresh for each use and dropped before game code runs.
class UIList {
public:
    /// A pressed button is drawn sunk, but touched where it stands.
    enum class Purpose { Drawing, Touching };

    struct Item {
        Object* object;
        /// From the object's own space to the world.
        Affine plane;
        /// Its `order` is the depth within the innermost panel that is still being gathered.
        DrawContext context;
        Widget* widget = nullptr;
        Button* button = nullptr;
        ScrollView* scrollView = nullptr;
        Renderer* renderer = nullptr;
        /// Neighbouring renderers of one model are sorted by z.
        const Object* model = nullptr;
        float z = 0;

        /// The upright world rectangle around this one of the object's space, less what is clipped away.
        Rect Visible(const Rect& local) const;
        bool TakesTouchAt(Vec2 world) const;
    };

    explicit UIList(Purpose purpose);

    const std::vector<Item>& Items() const { return items_; }
    const Item* TopmostTouchArea(Vec2 world) const;

    void Draw(Painter& painter) const;
    void RememberPoses() const;

private:
    void Visit(Object& object, FlatPose pose, DrawContext context, const Object* model);
    /// Sorts the items from `first` on, which then count as one thing at that depth.
    void ClosePanel(size_t first, int depth);

    Purpose purpose_;
    std::vector<Item> items_;
};
