/*
 * Draws one picture, coloured by its own material unless the context hands down an actor colour.
 */
#include "engine/render/mesh.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(Mesh);

void Mesh::Describe(Schema& schema) {
    Renderer::Describe(schema);
    DESCRIBE_FIELDS(tint, offset);
}

void Mesh::Draw(Painter& painter) {
    if (!material_.picture) return;
    const Color color = painter.Context().actorColor.value_or(material_.color);
    // The offset applies before the object's transform, so it turns and scales with the object.
    painter.SetTransform(painter.Transform() * Affine::Translation(offset));
    painter.Draw(*material_.picture, color * Color::Grey(2) * tint * painter.Context().shade);
}
