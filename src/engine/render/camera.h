#pragma once

#include "engine/render/pose_history.h"
#include "engine/render/screen_shape.h"
#include "engine/scene/component.h"

/// An upright orthographic view, centred on its object, of everything on its layers, whatever the z:
/// `<Camera size="18" layers="Default" clear="#000" main="true"/>`. Cameras draw in rising `depth`.
///
/// Viewport points run from (0, 0) at the bottom left of the camera's part of the screen to (1, 1); screen points
/// from (0, 0) at the bottom left of the window to its `ScreenShape::Size`. Conversions keep z.
///
/// It shows at least `size` above and below its centre and as much to each side as a 16:9 screen does; a wider window
/// shows more to each side, a taller one more above and below.
class Camera : public Component {
public:
    /// The enabled camera marked `main`.
    static Ref<Camera> Main();
    /// The topmost enabled camera that draws this layer.
    static Ref<Camera> ForLayer(int layer);

    void Describe(Schema& schema) override;
    void OnEnable() override;
    void OnDisable() override;

    bool Sees(int layer) const { return (layerMask >> layer & 1) != 0; }
    /// Half the width and height that it shows, in world units.
    Vec2 HalfExtent() const;
    /// The part of the world that it shows.
    Rect WorldRect() const { return Rect::Around(Position(), 2.0f * HalfExtent()); }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    float size = 18;  ///< Half the height that a 16:9 screen shows of it, in world units.
    int depth = 0;
    uint32_t layerMask = 1;      ///< One bit for each `LayerNumber`; templates list names in `layers`.
    std::optional<Color> clear;  ///< Without it, the camera draws over those before it.
    Rect viewport{0, 0, 1, 1};   ///< Its part of the screen.
    bool main = false;

private:
    friend class Graphics;

    /// Maps the square from -1 to 1 onto the world that it shows.
    Affine Frame() const;

    PoseHistory history_;
};
