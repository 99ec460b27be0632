#pragma once

#include "engine/render/draw_scope.h"
#include "engine/render/material.h"
#include "engine/render/pose_history.h"

class Painter;

/// Base of everything that is drawn. `SetEnabled` shows and hides it, whatever else its object does.
///
/// Fields: `image`, `material` (the material's name), `color`, `additive`, `order`.
class Renderer : public DrawScope {
public:
    Renderer() { AddWalkMark(kRendererMark); }

    void Describe(Schema& schema) override;

    /// Draws in the object's local space. It is called only when a picture is made, which may be never, or several
    /// times between two ticks, and must not change the scene.
    virtual void Draw(Painter& painter) = 0;

    /// For whoever walks the scene: draws it at `plane`, or on its way there from the pose last remembered.
    void Paint(Painter& painter, const Affine& plane, const DrawContext& context, float jump);
    void RememberPose(const Affine& plane) { history_.Remember(plane); }

    Ref<Material> GetMaterial() { return &material_; }
    Color GetColor() const { return material_.color; }
    void SetColor(Color color) { material_.color = color; }
    void SetAlpha(float alpha) { material_.color.a = alpha; }
    const Picture* GetPicture() const { return material_.picture; }
    /// Empty when it has no picture.
    std::string Image() const { return material_.picture ? material_.picture->name : std::string(); }
    /// A name that no picture has is a logged error, and shows nothing.
    void SetImage(std::string_view name) { material_.SetImage(name); }

    /// Overrides the order that it inherits (see `DrawContext`), which is 0 in the world. A higher one is drawn on
    /// top whatever its z.
    void SetDrawOrder(std::optional<int> order) { order_ = order; }
    std::optional<int> DrawOrder() const { return order_; }

protected:
    Material material_;

private:
    std::optional<int> order_;
    PoseHistory history_;
};
