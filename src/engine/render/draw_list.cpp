#include "engine/render/draw_list.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

void DrawList::Gather() {
    items_.clear();
    sorted_.clear();
    for (const auto& root : Scene::Get().Roots()) Visit(*root, {}, {});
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
    for (const Item* item : OnLayers(layerMask)) Draw(painter, *item, jump);
}

std::vector<const DrawList::Item*> DrawList::OnLayers(uint32_t layerMask) const {
    std::vector<const Item*> seen;
    for (const Item* item : sorted_) {
        if (layerMask >> item->layer & 1) seen.push_back(item);
    }
    return seen;
}

void DrawList::Draw(Painter& painter, const Item& item, float jump) {
    item.renderer->Paint(painter, item.plane, item.context, jump);
}

void DrawList::Visit(const Object& object, const FlatPose& parentPose, DrawContext context) {
    if (!object.IsActiveSelf()) return;
    // The walk waits on memory far more than it computes: the children are fetched while this object is looked at.
    for (const auto& child : object.OwnedChildren()) {
        const auto* bytes = reinterpret_cast<const char*>(child.get());
        for (size_t line = 0; line < sizeof(Object); line += 64) __builtin_prefetch(bytes + line);
    }
    bool hasRenderer = false;
    for (const auto& component : object.OwnedComponents()) {
        const uint8_t marks = component->WalkMarks();
        if (!(marks & DrawScope::kScopeMark)) continue;
        static_cast<const DrawScope&>(*component).ModifyContext(context);
        hasRenderer |= (marks & Renderer::kRendererMark) != 0;
    }
    if (!context.visible || context.alpha <= 0) return;

    const FlatPose pose = parentPose.Child(object);
    if (hasRenderer) {
        for (const auto& component : object.OwnedComponents()) {
            if (!(component->WalkMarks() & Renderer::kRendererMark)) continue;
            auto& renderer = static_cast<Renderer&>(*component);
            if (!renderer.IsEnabled()) continue;
            Affine plane = pose.plane;
            plane.origin += Vec2(context.shift);
            items_.push_back({&renderer, plane, pose.z + context.shift.z, object.Layer(), context});
            items_.back().context.order = renderer.DrawOrder().value_or(context.order);
        }
    }
    for (const auto& child : object.OwnedChildren()) Visit(*child, pose, context);
}
