/*
 * Binds the ball's pictures to the gear that vanishes in flight, and the ears with their collider
 * to the inherited helmet fields.
 */
#include "zombies/walking/hoppity_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(HoppityZombieComponent);

void HoppityZombieComponent::Describe(Schema& schema) {
    HoppingZombieComponent::Describe(schema);
    schema.Field("HelmetRenderer", helmet_);
    schema.Field("HoppityRenderers", gear_);
    DESCRIBE_FIELDS(ZombieHelmetScript);
}
