#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/math.h"

class Object;
class Painter;
class TouchRouter;
class UIList;
class UIRoot;
class UIWay;

/// What the player can see of a widget.
struct WidgetReport {
    Ref<Object> object;
    /// The names from below its root down, joined by "/".
    std::string path;
    std::string text;
    std::string sprite;
    /// In window pixels from the top left.
    Rect rect;
    /// It is a touch area, and a tap at `tapPoint` would reach it.
    bool tappable = false;
    Vec2 tapPoint;
};

/// Knows the active roots: draws them, takes each tick's touches to their widgets, and tells tools what is on screen.
class UISystem : public Current<UISystem> {
public:
    UISystem();
    ~UISystem();

    /// Back to front: what is drawn or touchable, on the screen and not clipped away.
    std::vector<WidgetReport> VisibleWidgets() const;
    /// The object of the button or scroll view that would take a touch at these window pixels.
    Ref<Object> TouchAreaAt(Vec2 pixels) const;

    // The engine's side.

    void DeliverInput();
    /// Before each tick, for pictures that are drawn between ticks.
    void RememberPoses();

private:
    friend class UIList;
    friend class UIRoot;

    void Draw(Painter& painter);
    /// The way through the tree, traced again if the tree or the roots have changed since it last was.
    const UIWay& Way() const;
    void Add(UIRoot& root);
    void Remove(UIRoot& root);

    /// Back to front.
    std::vector<Ref<UIRoot>> roots_;
    /// Rises whenever a root comes or goes.
    uint64_t rootChanges_ = 0;
    mutable std::unique_ptr<UIWay> way_;
    std::unique_ptr<TouchRouter> router_;
    bool interpolating_ = false;
    /// What was last drawn, and the tick after which it was.
    std::unique_ptr<UIList> drawn_;
    int64_t drawnAfter_ = -1;
};
