/*
 * Registers the kind and binds the template's HelmetMesh to the inherited helmet_, on top of the
 * shielded kinds' fields.
 */
#include "zombies/walking/worker_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(WorkerZombieComponent);

void WorkerZombieComponent::Describe(Schema& schema) {
    ShieldedZombieComponent::Describe(schema);
    schema.Field("HelmetMesh", helmet_);
}
