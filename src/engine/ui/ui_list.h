#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_context.h"
#include "engine/render/flat_pose.h"

class Button;
class Component;
class Painter;
class Panel;
class Renderer;
class ScrollView;
class UIElement;
class UIRoot;
class Widget;

/// The way through the interface's tree to what it draws or touches: for each root, back to front, the active objects
/// that carry a part of the interface or lead to one, in the order of the walk. It holds what the tree is made of, not
/// what it shows, so it is kept from one list to the next while the tree and the roots stay as they are.
class UIWay {
public:
    /// What one object carries, of the things that the walk reads.
    struct Parts {
        explicit Parts(const Object& object);

        Panel* panel = nullptr;
        Widget* widget = nullptr;
        UIElement* model = nullptr;
        Button* button = nullptr;
        bool hasScope = false;
        bool isRoot = false;
    };
    struct Step {
        Object* object;
        uint32_t end;  ///< One past the last step below it.
        Parts parts;
    };

    /// Traces the way afresh unless the tree and the roots are as they were when it last was.
    void Follow(const std::vector<Ref<UIRoot>>& roots, uint64_t rootChanges);
    const std::vector<Step>& Steps() const { return steps_; }

private:
    void Trace(Object& object);

    std::vector<Step> steps_;
    /// `Object::TreeChanges` and the system's changes of roots when the steps were traced.
    uint64_t tracedAt_ = ~uint64_t{0}, rootsAt_ = ~uint64_t{0};
};

/// Everything that the interface shows or offers to touch at one moment, back to front. Drawing and touching share
/// this one order. It holds plain pointers, so it is gathered afresh for each use and dropped before game code runs;
/// only the way through the tree to its items is kept (`UIWay`).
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
    void Visit(const std::vector<UIWay::Step>& steps, size_t index, FlatPose pose, DrawContext context,
               const Object* model);
    /// Sorts the items from `first` on, which then count as one thing at that depth.
    void ClosePanel(size_t first, int depth);

    Purpose purpose_;
    std::vector<Item> items_;
};
