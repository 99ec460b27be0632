#pragma once

#include "engine/render/draw_scope.h"

/// Draws its object and everything below it a little way off where they stand, and meshes there in a darker shade,
/// while the objects, their bones and their bodies stay put: a copy of an actor set a step back into the street so
/// that a crowd reads as so many figures, with nothing of play moved.
///
/// Fields: `offset` (world units: x and y on the picture, z further back), `shade` (multiplies the meshes' colour).
class DrawShift : public DrawScope {
public:
    void Describe(Schema& schema) override;
    void ModifyContext(DrawContext& context) const override;

    Vec3 offset{0, 0, 0};
    Color shade{1, 1, 1, 1};
};
