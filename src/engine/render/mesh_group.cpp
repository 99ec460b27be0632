/*
 * Alters the draw context instead of drawing, so visibility, colour and order reach other
 * renderers.
 */
#include "engine/render/mesh_group.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(MeshGroup);

void MeshGroup::ModifyContext(DrawContext& context) const {
    if (!IsEnabled()) context.visible = false;
    // A neutral group leaves an outer group's colour in force.
    if (material_.color != kNeutralColor) context.actorColor = material_.color;
    context.order = DrawOrder().value_or(context.order);
}
