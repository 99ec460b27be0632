#pragma once

#include "engine/render/sprite_renderer.h"

/// A sprite of which only a part shows, for bars and bands.
class ClippedSprite : public SpriteRenderer {
public:
    void Describe(Schema& schema) override;

    /// Moves the top right corner of `clipRect` and keeps its bottom left.
    void SetClipTopRight(Vec2 corner) { clipRect = Rect::Between(clipRect.Min(), corner); }

    /// In fractions of the picture, from its bottom left.
    Rect clipRect{0, 0, 1, 1};

protected:
    void DrawPicture(Painter& painter, const Picture& picture, const Rect& area) override;
};
