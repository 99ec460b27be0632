#pragma once

#include "engine/render/renderer.h"

/// Outlines every shape in the physics world, for checking hit shapes against the art: static ones green, kinematic
/// blue, dynamic red (pale while asleep) and sensors yellow, with a white dot on each joint.
class ShapeOverlay : public Renderer {
public:
    /// Adds the overlay to the scene, or takes it away.
    static void Show(bool shown);

    void Draw(Painter& painter) override;
};
