/*
 * Registers the kind and hides its hair once the base reports the head gone; a beheading that the
 * base refuses leaves the hair shown.
 */
#include "zombies/walking/punk_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(PunkZombieComponent);

void PunkZombieComponent::Describe(Schema& schema) {
    BasicZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(HairMeshRenderer);
}

bool PunkZombieComponent::Behead(const Hit& hit) {
    if (!BasicZombieComponent::Behead(hit)) return false;
    Hide(HairMeshRenderer);
    return true;
}
