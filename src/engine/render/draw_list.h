#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/flat_pose.h"

class Painter;
class Renderer;

/// Every renderer that shows at one moment, with its pose and what it inherits. It holds plain pointers, so it is
/// gathered afresh for each use.
class DrawList {
public:
    struct Item {
        Renderer* renderer;
        Affine plane;
        float z;
        int layer;
        DrawContext context;
    };

    void Gather();
    /// Back to front.
    void Sort();
    void RememberPoses() const;
    /// Draws those on the layers in the mask. A move longer than `jump` is not interpolated.
    void Draw(Painter& painter, uint32_t layerMask, float jump) const;
    /// Those on the layers in the mask, in the order in which they are drawn.
    std::vector<const Item*> OnLayers(uint32_t layerMask) const;
    /// Draws each of those in turn.
    static void Draw(Painter& painter, std::span<const Item* const> items, float jump);
    /// Draws the one at `index`, and fetches those after it meanwhile.
    static void Draw(Painter& painter, std::span<const Item* const> items, size_t index, float jump);

private:
    void Visit(const Object& object, const FlatPose& parentPose, DrawContext context);

    std::vector<Item> items_;
    std::vector<const Item*> sorted_;
};
