/*
 * Draws only the part of a sprite's picture that `clipRect` picks, in the material's colour.
 */
#include "engine/render/clipped_sprite.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ClippedSprite);

void ClippedSprite::Describe(Schema& schema) {
    SpriteRenderer::Describe(schema);
    DESCRIBE_FIELDS(clipRect);
}

void ClippedSprite::DrawPicture(Painter& painter, const Picture& picture, const Rect& area) {
    // Clamped to the picture: -0.2 to 0.5 becomes 0 to 0.5, and a part wholly outside becomes
    // empty and isn't drawn.
    const Rect part = Rect::Between(glm::clamp(clipRect.Min(), 0.0f, 1.0f), glm::clamp(clipRect.Max(), 0.0f, 1.0f));
    if (part.width > 0 && part.height > 0) painter.DrawPart(picture, area, part, material_.color);
}
