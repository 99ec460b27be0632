#include "engine/render/draw_list.h"

#include "engine/core/prefetch.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {

constexpr size_t kItemsAhead = 8, kRenderersAhead = 4, kPicturesAhead = 2;
constexpr size_t kStepsAhead = 8, kPartsAhead = 4;
/// As much of a renderer as drawing it reads, about.
constexpr size_t kRendererBytes = 256;

}  // namespace

void DrawList::Gather() {
    items_.clear();
    sorted_.clear();
    if (tracedAt_ != Object::TreeChanges()) Retrace();

    // The objects lie all over memory; the steps are read in order, and the objects and the parts of each are fetched
    // a few steps ahead, so that their misses overlap.
    above_.assign(1, {.end = static_cast<uint32_t>(steps_.size())});
    for (size_t index = 0; index < steps_.size();) {
        if (index + kStepsAhead < steps_.size()) Prefetch(steps_[index + kStepsAhead].object, sizeof(Object));
        if (index + kPartsAhead < steps_.size()) {
            const Step& ahead = steps_[index + kPartsAhead];
            for (size_t part = 0; part < ahead.scopes; ++part) Prefetch(parts_[ahead.parts + part], kRendererBytes);
        }
        const Step& step = steps_[index];
        while (index >= above_.back().end) above_.pop_back();
        const Inherited& parent = above_.back();
        DrawContext context = parent.context;
        DrawScope* const* parts = parts_.data() + step.parts;
        for (const DrawScope* scope : std::span(parts, step.scopes)) scope->ModifyContext(context);
        if (!context.visible || context.alpha <= 0) {
            index = step.end;
            continue;
        }

        const Object& object = *step.object;
        const FlatPose pose = parent.pose.Child(object);
        for (DrawScope* scope : std::span(parts + step.scopes, step.renderers)) {
            auto& renderer = static_cast<Renderer&>(*scope);
            if (!renderer.IsEnabled()) continue;
            Affine plane = pose.plane;
            plane.origin += Vec2(context.shift);
            items_.push_back({&renderer, plane, pose.z + context.shift.z, object.Layer(), context});
            items_.back().context.order = renderer.DrawOrder().value_or(context.order);
        }
        if (step.end > index + 1) above_.push_back({step.end, pose, context});
        ++index;
    }
}

void DrawList::Retrace() {
    steps_.clear();
    parts_.clear();
    for (const auto& root : Scene::Get().Roots()) Trace(*root);
    tracedAt_ = Object::TreeChanges();
}

void DrawList::Trace(const Object& object) {
    if (!object.IsActiveSelf()) return;
    const size_t step = steps_.size(), firstPart = parts_.size();
    steps_.push_back({.object = &object, .end = 0, .parts = static_cast<uint32_t>(firstPart)});
    // Every scope hands down what it changes, renderers among them, in the order of the object's components; the
    // renderers then follow, as they are drawn with what all of those hand down.
    const uint8_t marks = object.ComponentMarks();
    if (marks & kDrawScopeMark) {
        for (const auto& component : object.OwnedComponents()) {
            if (component->WalkMarks() & kDrawScopeMark) parts_.push_back(static_cast<DrawScope*>(component.get()));
        }
    }
    const size_t scopes = parts_.size() - firstPart;
    if (marks & kRendererMark) {
        for (const auto& component : object.OwnedComponents()) {
            if (component->WalkMarks() & kRendererMark) parts_.push_back(static_cast<Renderer*>(component.get()));
        }
    }
    const size_t renderers = parts_.size() - firstPart - scopes;
    steps_[step].scopes = static_cast<uint16_t>(scopes);
    steps_[step].renderers = static_cast<uint16_t>(renderers);
    for (const auto& child : object.OwnedChildren()) Trace(*child);
    if (renderers == 0 && steps_.size() == step + 1) {
        // Nothing is drawn on it or below it.
        steps_.pop_back();
        parts_.resize(firstPart);
        return;
    }
    steps_[step].end = static_cast<uint32_t>(steps_.size());
}

void DrawList::Sort() {
    for (const Item& item : items_) sorted_.push_back(&item);
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Item* a, const Item* b) {
        if (a->context.group != b->context.group) return a->context.group < b->context.group;
        if (a->context.order != b->context.order) return a->context.order < b->context.order;
        return a->z > b->z;
    });
}

void DrawList::RememberPoses() const {
    for (const Item& item : items_) item.renderer->RememberPose(item.plane);
}

void DrawList::Draw(Painter& painter, uint32_t layerMask, float jump) const {
    Draw(painter, OnLayers(layerMask), jump);
}

std::vector<const DrawList::Item*> DrawList::OnLayers(uint32_t layerMask) const {
    std::vector<const Item*> seen;
    for (const Item* item : sorted_) {
        if (layerMask >> item->layer & 1) seen.push_back(item);
    }
    return seen;
}

void DrawList::Draw(Painter& painter, std::span<const Item* const> items, float jump) {
    for (size_t index = 0; index < items.size(); ++index) Draw(painter, items, index, jump);
}

void DrawList::Draw(Painter& painter, std::span<const Item* const> items, size_t index, float jump) {
    // Items, renderers and pictures lie all over memory in the order in which they are drawn: they are fetched a few
    // ahead, each after what leads to it.
    if (index + kItemsAhead < items.size()) Prefetch(items[index + kItemsAhead], sizeof(Item));
    if (index + kRenderersAhead < items.size()) Prefetch(items[index + kRenderersAhead]->renderer, kRendererBytes);
    if (index + kPicturesAhead < items.size()) {
        if (const Picture* picture = items[index + kPicturesAhead]->renderer->GetPicture()) {
            Prefetch(picture, sizeof(Picture));
        }
    }
    const Item& item = *items[index];
    item.renderer->Paint(painter, item.plane, item.context, jump);
}
