/*
 * Binds the inherited helmet field to the name `HelmetRenderer`; all behaviour comes from the
 * base.
 */
#include "zombies/walking/bucket_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(BucketZombieComponent);

void BucketZombieComponent::Describe(Schema& schema) {
    HelmetedZombieComponent::Describe(schema);
    schema.Field("HelmetRenderer", helmet_);
}
