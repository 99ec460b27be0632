/*
 * Binds `HelmetMesh` to the inherited helmet field, and the list of pictures from which set-up
 * picks the variant.
 */
#include "zombies/walking/helmet_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(HelmetZombieComponent);

void HelmetZombieComponent::Describe(Schema& schema) {
    HelmetedZombieComponent::Describe(schema);
    schema.Field("HelmetMesh", helmet_);
    DESCRIBE_FIELDS(HelmetMaterials);
}
