/*
 * Draws a picture in local space: its box is scaled to units, mirrored through the painter's
 * transform and passed to the virtual DrawPicture, which fills it by mode.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    DESCRIBE_FIELDS(flipX, flipY, size);
    schema.Field("mode", mode, {"stretched", "sliced", "tiled"});
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!material_.picture) return;
    // Mirrors about the local origin, so an off-centre box lands on its other side.
    painter.SetTransform(painter.Transform() * Affine::Scale({flipX ? -1 : 1, flipY ? -1 : 1}));
    DrawPicture(painter, *material_.picture, LocalBounds());
}

Rect SpriteRenderer::LocalBounds() const {
    if (!material_.picture) return {};
    const Rect& box = material_.picture->box;
    // A 200 by 100 box with size {4, 1} gets a scale of {0.02, 0.01}.
    const Vec2 scale = size ? *size / box.Size() : Vec2(1 / kPixelsPerUnit);
    return Rect::Between(box.Min() * scale, box.Max() * scale);
}

void SpriteRenderer::DrawPicture(Painter& painter, const Picture& picture, const Rect& area) {
    switch (mode) {
        case Mode::Stretched: painter.DrawRect(picture, area, material_.color); break;
        case Mode::Sliced: painter.DrawSliced(picture, area, material_.color, 1 / kPixelsPerUnit); break;
        case Mode::Tiled: painter.DrawTiled(picture, area, material_.color, 1 / kPixelsPerUnit); break;
    }
}
