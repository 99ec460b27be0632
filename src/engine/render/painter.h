#pragma once

#include <span>
#include <vector>

#include "engine/render/affine.h"
#include "engine/render/atlas.h"
#include "engine/render/batch.h"
#include "engine/render/draw_context.h"
#include "engine/render/picture.h"
#include "engine/render/pixel_tally.h"
#include "engine/render/text_layout.h"

/// What a renderer draws with. It arrives set to the renderer's local space, with the inherited alpha and clipping in
/// force, and leaves out whatever is off screen. Colours are plain (not premultiplied) and multiply the picture's.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;  ///< In the picture: (0, 0) is its bottom left and (1, 1) its top right.
        Color color;
    };

    /// `view` is the part of the world that is shown, on `viewportHeight` pixels.
    Painter(Batch& batch, Atlas& atlas, const Rect& view, int viewportHeight, float tickFraction);

    /// Counts what is drawn into the tally, by picture, until it is set to none.
    void SetTally(PixelTally* tally) { tally_ = tally; }

    /// Starts on the next renderer.
    void Begin(const Affine& transform, const DrawContext& context);

    /// From the space that is drawn in to the world. Set `Affine{}` to draw in world space.
    const Affine& Transform() const { return transform_; }
    void SetTransform(const Affine& transform) { transform_ = transform; }
    /// Adds light instead of covering what is behind. It costs nothing to switch.
    void SetAdditive(bool additive) { additive_ = additive; }
    const DrawContext& Context() const { return context_; }
    /// How far the picture is from the tick before last (0) to the last tick (1), for what interpolates by itself.
    float TickFraction() const { return tickFraction_; }

    /// With its pivot at the origin, `scale` units for each of its px.
    void Draw(const Picture& picture, Color color, float scale = 1 / kPixelsPerUnit);
    /// Stretched over `area`; a negative width or height mirrors it.
    void DrawRect(const Picture& picture, const Rect& area, Color color);
    /// As if stretched over `area`, but showing only `part` (in fractions of the picture, from its bottom left).
    void DrawPart(const Picture& picture, const Rect& area, const Rect& part, Color color);
    /// As a nine-slice whose borders take `scale` units for each px, or less where the area is too small for them.
    void DrawSliced(const Picture& picture, const Rect& area, Color color, float scale = 1, bool centre = true);
    /// Repeated from the area's bottom left, `scale` units for each px.
    void DrawTiled(const Picture& picture, const Rect& area, Color color, float scale = 1);
    /// Any convex polygon, wound either way; or a fan about its first corner.
    void DrawPolygon(const Picture& picture, std::span<const Vertex> corners);
    /// With the top left of the block at `topLeft`.
    void DrawText(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint);

private:
    using Polygon = std::vector<Batch::Vertex>;

    /// Screen pixels for each local unit, along the axis that is stretched most.
    float PixelsPerLocalUnit() const;
    int Halvings(const Picture& picture, Vec2 drawnSize) const;
    void DrawQuad(const Picture& picture, int halvings, const Rect& area, const Rect& part, Color color);
    void DrawGlyphs(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint, bool outline);
    /// Puts the corners into `polygon_`, in world space. False if none of it can show.
    bool Place(std::span<const Vertex> corners);
    void Submit(const Atlas::Region& region, bool opaquePicture);
    void SubmitClipped(unsigned texture, bool opaque, Polygon polygon);
    void Count(bool opaque, std::span<const Batch::Vertex> polygon);

    Batch& batch_;
    Atlas& atlas_;
    Rect view_;
    float pixelsPerUnit_;
    float tickFraction_;
    Affine transform_;
    DrawContext context_;
    bool additive_ = false;
    Polygon polygon_;
    Vec2 low_, high_;  ///< The bounds of `polygon_`.
    PixelTally* tally_ = nullptr;
    std::string_view drawing_;  ///< The name of the picture being drawn, for the tally.
};
