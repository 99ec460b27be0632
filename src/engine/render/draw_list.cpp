#include "engine/render/draw_list.h"

#include "engine/core/prefetch.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {

constexpr size_t kItemsAhead = 8, kRenderersAhead = 4, kPicturesAhead = 2;
/// As much of a renderer as drawing it reads, about.
constexpr size_t kRendererBytes = 256;
/// Of a list of children or components: the first few.
constexpr size_t kListBytes = 64;

}  // namespace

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

void DrawList::Visit(const Object& object, const FlatPose& parentPose, DrawContext context) {
    if (!object.IsActiveSelf()) return;
    // The walk waits on memory far more than it computes: the children are fetched while this object is looked at,
    // and the lists of each child while the one before it is walked. Most objects carry nothing that is drawn, and
    // their components are never read.
    const auto& children = object.OwnedChildren();
    for (const auto& child : children) Prefetch(child.get(), sizeof(Object));
    const uint8_t marks = object.ComponentMarks();
    if (marks & kDrawScopeMark) {
        for (const auto& component : object.OwnedComponents()) {
            if (component->WalkMarks() & kDrawScopeMark)
                static_cast<const DrawScope&>(*component).ModifyContext(context);
        }
    }
    if (!context.visible || context.alpha <= 0) return;

    const FlatPose pose = parentPose.Child(object);
    if (marks & kRendererMark) {
        for (const auto& component : object.OwnedComponents()) {
            if (!(component->WalkMarks() & kRendererMark)) continue;
            auto& renderer = static_cast<Renderer&>(*component);
            if (!renderer.IsEnabled()) continue;
            Affine plane = pose.plane;
            plane.origin += Vec2(context.shift);
            items_.push_back({&renderer, plane, pose.z + context.shift.z, object.Layer(), context});
            items_.back().context.order = renderer.DrawOrder().value_or(context.order);
        }
    }
    const auto fetchLists = [&](size_t index) {
        if (index >= children.size()) return;
        const Object& child = *children[index];
        if (child.ComponentMarks() & kDrawScopeMark) Prefetch(child.OwnedComponents().data(), kListBytes);
        if (!child.OwnedChildren().empty()) Prefetch(child.OwnedChildren().data(), kListBytes);
    };
    fetchLists(0);
    for (size_t index = 0; index < children.size(); ++index) {
        fetchLists(index + 1);
        Visit(*children[index], pose, context);
    }
}
