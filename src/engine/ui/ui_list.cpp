/*
 * Flattens the interface's tree into one list, back to front, for drawing and for hit testing.
 * UIWay first records the relevant objects as steps in tree order, each knowing where its subtree
 * ends, and repeats that only when a change counter has moved. A UIList then visits those steps,
 * passing pose and context down by value, and appends items as it goes. As each panel ends,
 * ClosePanel sorts what was added since it began and reduces it to a single depth, so the panel
 * around it treats it as one block.
 */
#include "engine/ui/ui_list.h"

#include <limits>

#include "engine/core/guarded.h"
#include "engine/core/prefetch.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace {

/// World units. What moves further in one tick was put there, and is not interpolated.
constexpr float kJump = 0.3f;
/// How many steps ahead of the walk the objects are fetched.
constexpr size_t kStepsAhead = 8;
/// The marks of the components that this walk reads.
constexpr uint8_t kLookedFor = kUIElementMark | kButtonMark | kDrawScopeMark | kUIRootMark;

bool IsRoot(const Object& object) {
    return (object.ComponentMarks() & kUIRootMark) != 0;
}

Rect Enclose(const Affine& plane, const Rect& rect) {
    // Summing the absolute axes gives the size of the upright box: a 2 × 2 rectangle turned by 45
    // degrees becomes about 2.83 × 2.83.
    return Rect::Around(plane * rect.Center(), glm::abs(plane.x) * rect.width + glm::abs(plane.y) * rect.height);
}

bool InOval(const Rect& oval, Vec2 point) {
    // Dividing by the full size makes the oval a circle of diameter 1, hence the radius of 0.5.
    // The size must not be zero; Visit sets a hole only when both sides are positive.
    return glm::length((point - oval.Center()) / oval.Size()) < 0.5f;
}

}  // namespace

UIWay::Parts::Parts(const Object& object) {
    // The object's own marks rule it out without a look at its components.
    if (!(object.ComponentMarks() & kLookedFor)) return;
    for (const auto& component : object.OwnedComponents()) {
        const uint8_t marks = component->WalkMarks();
        if (marks & kUIElementMark) {
            auto* element = static_cast<UIElement*>(component.get());
            // The marks stand in for a type check, so a component must carry only marks that fit
            // its class. An element marked neither as panel nor as widget is taken for a model.
            if (marks & kPanelMark) {
                panel = static_cast<Panel*>(element);
            } else if (marks & kWidgetMark) {
                widget = static_cast<Widget*>(element);
            } else {
                model = element;
            }
        } else if (marks & kButtonMark) {
            button = static_cast<Button*>(component.get());
        } else {
            hasScope |= (marks & kDrawScopeMark) != 0;
        }
        isRoot |= (marks & kUIRootMark) != 0;
    }
}

void UIWay::Follow(const std::vector<Ref<UIRoot>>& roots, uint64_t rootChanges) {
    // Both counters start at the largest value, so the first call normally traces.
    if (tracedAt_ == Object::TreeChanges() && rootsAt_ == rootChanges) return;
    steps_.clear();
    for (const UIRoot* root : roots) Trace(*root->GetObject());
    tracedAt_ = Object::TreeChanges();
    rootsAt_ = rootChanges;
}

void UIWay::Trace(Object& object) {
    const size_t step = steps_.size();
    // The step goes in before its children, which gives the order of the walk; its end is filled
    // in once they are traced. It is reached by index later because the vector may move as it
    // grows.
    steps_.push_back({.object = &object, .end = 0, .parts = Parts(object)});
    for (const auto& child : object.OwnedChildren()) {
        // A root below another root is left out here, as Follow traces it from its own entry;
        // otherwise its items would appear twice.
        if (child->IsActiveSelf() && !IsRoot(*child)) Trace(*child);
    }
    // An object that carries nothing of the interface, with nothing below it that does, adds nothing to the list.
    if (steps_.size() == step + 1 && !(object.ComponentMarks() & kLookedFor)) {
        steps_.pop_back();
        return;
    }
    // With three steps below step 4 this is 8, the place where the next sibling starts.
    steps_[step].end = static_cast<uint32_t>(steps_.size());
}

Rect UIList::Item::Visible(const Rect& local) const {
    DrawContext narrowed = context;
    // Works on a copy, so the item's own clip is unchanged.
    narrowed.ClipTo(Enclose(plane, local));
    return *narrowed.clip;
}

bool UIList::Item::TakesTouchAt(Vec2 world) const {
    // A plane squashed to nothing has no inverse, so it is turned away before the division below.
    if ((!button && !scrollView) || plane.Determinant() == 0 || !Scene::Get().Runs(*object)) return false;
    // The clip is present because the walk starts with the whole screen. Touches inside the oval
    // hole fall through to whatever lies behind.
    if (!context.clip->Contains(world) || (context.hole && InOval(*context.hole, world))) return false;
    // Undoes the plane, first the offset and then turn and scale, because the areas are given in
    // the object's own space.
    const Vec2 local = glm::inverse(glm::mat2(plane.x, plane.y)) * (world - plane.origin);
    return (button ? button->Area() : scrollView->ClipRect()).Contains(local);
}

UIList::UIList(Purpose purpose) : purpose_(purpose) {
    const Rect screen = Rect::Between(UIRoot::FromViewport({0, 0}), UIRoot::FromViewport({1, 1}));
    const std::vector<UIWay::Step>& steps = UISystem::Get().Way().Steps();
    // Most of the objects on the way bring one item.
    items_.reserve(steps.size());
    for (size_t index = 0; index < steps.size(); index = steps[index].end) {
        const size_t first = items_.size();
        // A root is the screen, wherever the objects above it may be.
        const Object& root = *steps[index].object;
        // Starts from an empty pose, so only the root's own transform counts and not that of its
        // parents.
        Visit(steps, index, FlatPose().Child(root), {.clip = screen}, &root);
        // Sorts this root's items alone, so roots never mix and keep the order in which the way
        // lists them.
        ClosePanel(first, 0);
    }
}

const UIList::Item* UIList::TopmostTouchArea(Vec2 world) const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->TakesTouchAt(world)) return &*item;
    }
    return nullptr;
}

void UIList::Draw(Painter& painter) const {
    for (const Item& item : items_) {
        if (item.renderer) item.renderer->Paint(painter, item.plane, item.context, kJump);
        if (!item.widget) continue;
        painter.Begin(item.widget->history_.Towards(item.plane, painter.TickFraction(), kJump), item.context);
        Guarded(item.object->Name(), [&] { item.widget->Draw(painter); });
    }
}

void UIList::RememberPoses() const {
    for (const Item& item : items_) {
        if (item.renderer) item.renderer->RememberPose(item.plane);
        if (item.widget) item.widget->history_.Remember(item.plane);
    }
}

void UIList::Visit(const std::vector<UIWay::Step>& steps, size_t index, FlatPose pose, DrawContext context,
                   const Object* model) {
    // The objects lie all over memory; the steps are read in order, and the objects are fetched a few steps ahead.
    if (index + kStepsAhead < steps.size()) Prefetch(steps[index + kStepsAhead].object, sizeof(Object));
    const UIWay::Step& step = steps[index];
    Object& object = *step.object;
    const UIWay::Parts& parts = step.parts;
    // A disabled panel takes everything below it off the list.
    if (parts.panel && !parts.panel->IsEnabled()) return;
    // Read before the order is reset: the panel's depth belongs to the panel around it, while its
    // contents count from 0.
    const int panelDepth = parts.panel ? parts.panel->OwnDepth().value_or(context.order) : 0;
    if (parts.panel) {
        context.order = 0;
        context.alpha *= parts.panel->Alpha();
        const Rect clip = Enclose(pose.plane, parts.panel->ClipRect());
        if (parts.panel->Clipping() == Panel::Clip::Rectangle) context.ClipTo(clip);
        if (parts.panel->Clipping() == Panel::Clip::Hole && clip.width > 0 && clip.height > 0) context.hole = clip;
    }
    for (const UIElement* element : std::initializer_list<const UIElement*>{parts.widget, parts.model}) {
        if (!element) continue;
        // Order and alpha pass down through the by-value context. This holds for a disabled widget
        // too: it isn't drawn, but what lies below still inherits from it.
        context.order = element->OwnDepth().value_or(context.order);
        context.alpha *= element->Alpha();
        // Renderers on or below this object belong to it until a nearer element takes over.
        model = &object;
    }
    // A root's own ModifyContext hides its tree, which would empty the whole list.
    if (parts.hasScope && !parts.isRoot) {
        for (const auto& component : object.OwnedComponents()) {
            if (component->WalkMarks() & kDrawScopeMark)
                static_cast<const DrawScope&>(*component).ModifyContext(context);
        }
    }
    if (!context.visible || context.alpha <= 0) return;

    if (purpose_ == Purpose::Drawing && parts.button && parts.button->SinkScale() != 1) {
        // Shifting there and back keeps the centre still: at a scale of 0.9 about 50, the point
        // 100 moves to 95. The changed pose also goes to the children, so they sink with the
        // button.
        const Vec2 centre = parts.button->Area().Center();
        pose.plane = pose.plane * Affine::Translation(centre) * Affine::Scale(Vec2(parts.button->SinkScale())) *
                     Affine::Translation(-centre);
    }

    const size_t first = items_.size();
    const auto add = [&]() -> Item& { return items_.emplace_back(Item{&object, pose.plane, context}); };
    if (auto* scrollView = ComponentCast<ScrollView>(parts.panel); scrollView && scrollView->IsDraggable()) {
        Item& item = add();
        item.scrollView = scrollView;
        // The lowest order puts the view's own touch area behind its contents, so a finger on a
        // button inside it finds the button first.
        item.context.order = std::numeric_limits<int>::min();
    }
    Widget* widget = parts.widget && parts.widget->IsEnabled() ? parts.widget : nullptr;
    Button* button = parts.button && parts.button->IsEnabled() ? parts.button : nullptr;
    if (widget || button) {
        Item& item = add();
        item.widget = widget;
        item.button = button;
    }
    if (parts.hasScope && purpose_ == Purpose::Drawing) {
        for (const auto& component : object.OwnedComponents()) {
            if (!(component->WalkMarks() & kRendererMark)) continue;
            auto* renderer = static_cast<Renderer*>(component.get());
            if (!renderer->IsEnabled()) continue;
            Item& item = add();
            item.renderer = renderer;
            // A renderer without an order of its own takes the one inherited from the elements
            // above it.
            item.context.order = renderer->DrawOrder().value_or(context.order);
            item.model = model;
            item.z = pose.z;
        }
    }

    // Jumping to each child's end moves from sibling to sibling; the recursive call handles what
    // lies between.
    for (size_t child = index + 1; child < step.end; child = steps[child].end)
        Visit(steps, child, pose.Child(*steps[child].object), context, model);
    if (parts.panel) ClosePanel(first, panelDepth);
}

void UIList::ClosePanel(size_t first, int depth) {
    const auto begin = items_.begin() + first, end = items_.end();
    const auto behind = [](const Item& a, const Item& b) { return a.context.order < b.context.order; };
    // Stable, so that items of equal order stay in tree order. The check first spares the work and
    // the temporary buffer of a sort that would change nothing.
    if (!std::is_sorted(begin, end, behind)) std::stable_sort(begin, end, behind);
    // A run is a stretch of neighbours with the same model and order. Only within it may z change
    // the order, greater z going to the back; runs without a model stay as they are.
    for (auto run = begin; run != end;) {
        const auto next = std::find_if(run, end, [&](const Item& item) {
            return item.model != run->model || item.context.order != run->context.order;
        });
        if (run->model) std::stable_sort(run, next, [](const Item& a, const Item& b) { return a.z > b.z; });
        run = next;
    }
    for (auto item = begin; item != end; ++item) {
        // Items at 5 and 7 in a panel of depth 2 both become 2. The sort of the outer panel is
        // stable, so it moves them as a block and keeps their order. Clearing the model keeps an
        // outer pass from sorting them by z again.
        item->context.order = depth;
        item->model = nullptr;
    }
}
