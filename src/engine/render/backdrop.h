#pragma once

#include "engine/render/draw_scope.h"

/// Marks what is drawn on its object and below it as scenery, which keeps still while the camera does: `<Backdrop/>`.
/// The main camera keeps the scenery at the back of its picture as one picture of its own, and paints again only the
/// parts of it where something moved, which spares a software rasteriser most of its work. What moves all the time,
/// such as drifting fog, is best drawn in front of the rest of the scenery, which keeps it out of that picture.
class Backdrop : public DrawScope {
public:
    void ModifyContext(DrawContext& context) const override { context.backdrop |= IsEnabled(); }
};
