/*
 * Adds its offset to the context and multiplies in its shade, so that nested shifts build on one
 * another.
 */
#include "engine/render/draw_shift.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(DrawShift);

void DrawShift::Describe(Schema& schema) {
    DESCRIBE_FIELDS(offset, shade);
}

void DrawShift::ModifyContext(DrawContext& context) const {
    if (!IsEnabled()) return;
    context.shift += offset;
    context.shade = context.shade * shade;
}
