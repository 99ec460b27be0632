#pragma once

#include "engine/render/renderer.h"

/// A picture in the world, multiplied by its colour: `<SpriteRenderer image="street/lamp"/>`. Given a `size` it is
/// stretched, or as `mode` says `sliced` or `tiled`, to that size about its pivot.
class SpriteRenderer : public Renderer {
public:
    enum class Mode { Stretched, Sliced, Tiled };

    void Describe(Schema& schema) override;
    void Draw(Painter& painter) override;

    /// Where the picture lies in local units, before any flip.
    Rect LocalBounds() const;

    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;  ///< In units.
    Mode mode = Mode::Stretched;

protected:
    virtual void DrawPicture(Painter& painter, const Picture& picture, const Rect& area);
};
