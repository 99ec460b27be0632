#include "waves/scenery/map_bonus_object_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(MapBonusObjectComponent);

void MapBonusObjectComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(wallMesh, wallMesh2, objectMesh, wallMaterial, wallMaterial2, objectMaterial);
}

void MapBonusObjectComponent::OnCreate() {
    for (const auto& renderer : GetComponentsInChildren<Renderer>())
        authored_.emplace_back(renderer, renderer->Image());
}

void MapBonusObjectComponent::SetMapRenderer() {
    for (const auto& [renderer, image] : authored_) renderer->SetImage(image);
}
