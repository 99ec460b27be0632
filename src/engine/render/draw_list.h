#pragma once

#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/flat_pose.h"

class Painter;
class Renderer;

/// Every renderer that shows at one moment, with its pose and what it inherits. It holds plain pointers, so it is
/// gathered afresh for each use.
class DrawList {
public:
    void Gather();
    /// Back to front.
    void Sort();
    void RememberPoses() const;
    /// Draws those on the layers in the mask. A move longer than `jump` is not interpolated.
    void Draw(Painter& painter, uint32_t layerMask, float jump) const;

private:
    struct Item {
        Renderer* renderer;
        Affine plane;
        float z;
        int layer;
        DrawContext context;
    };

    void Visit(const Object& object, const FlatPose& parentPose, DrawContext context);

    std::vector<Item> items_;
    std::vector<const Item*> sorted_;
};
