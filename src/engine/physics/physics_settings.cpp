/*
 * Hands the described gravity to the physics world once, when the component is created.
 */
#include "engine/physics/physics_settings.h"

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(PhysicsSettings);

void PhysicsSettings::Describe(Schema& schema) {
    DESCRIBE_FIELDS(gravity_);
}

void PhysicsSettings::OnCreate() {
    Physics::SetGravity(gravity_);
}
