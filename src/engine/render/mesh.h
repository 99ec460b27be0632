#pragma once

#include "engine/render/renderer.h"

/// One cut-out of an actor: `<Mesh image="zombie/head" material="skin"/>`. Its picture is multiplied by twice its
/// colour, so `kNeutralColor` shows it as drawn and a hit can flash brighter.
class Mesh : public Renderer {
public:
    Mesh() { material_.color = kNeutralColor; }

    void Describe(Schema& schema) override;
    void Draw(Painter& painter) override;

    /// Multiplies the picture before the material's colour does: a shirt's dye, a far limb's shade.
    Color tint;
    /// Of the picture's pivot from the object, in units.
    Vec2 offset{0, 0};
};
