#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/flat_pose.h"

class DrawScope;
class Painter;
class Renderer;

/// Every renderer that shows at one moment, with its pose and what it inherits. The items hold plain pointers, so they
/// are gathered afresh for each use; the way through the tree to them is kept from one gathering to the next while
/// the tree stays as it is (`Object::TreeChanges`).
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
    /// An active object with a renderer on it or below it, in the order of the walk.
    struct Step {
        const Object* object;
        uint32_t end;         ///< One past the last step below it.
        uint32_t parts;       ///< The first of its scopes in `parts_`, which its renderers follow.
        uint16_t scopes = 0;  ///< Renderers among them.
        uint16_t renderers = 0;
    };
    /// What a step hands down to the steps below it.
    struct Inherited {
        uint32_t end;  ///< Of the steps that it reaches.
        FlatPose pose;
        DrawContext context;
    };

    /// Finds the way through the tree afresh.
    void Retrace();
    /// Adds the object and what is below it, unless it is off or nothing below it is drawn.
    void Trace(const Object& object);

    std::vector<Step> steps_;
    std::vector<DrawScope*> parts_;
    /// `Object::TreeChanges` when the steps were traced.
    uint64_t tracedAt_ = ~uint64_t{0};
    std::vector<Inherited> above_;
    std::vector<Item> items_;
    std::vector<const Item*> sorted_;
};
