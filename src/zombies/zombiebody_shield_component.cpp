/*
 * Keeps a shield's body on its bone while both exist, and hands a ball's hit to the controller's
 * `OnBodyHit` with its arguments unchanged, so the shield keeps no damage or state of its own.
 */
#include "zombies/zombiebody_shield_component.h"

#include "engine/scene/schema.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(ZombiebodyShieldComponent);

void ZombiebodyShieldComponent::Describe(Schema& schema) {
    ZombiePartComponent::Describe(schema);
    DESCRIBE_FIELDS(ZombieShieldObject);
}

void ZombiebodyShieldComponent::OnPhysicsStep() {
    if (zombieShieldBody && ZombieShieldObject) Follow(*ZombieShieldObject);
}

void ZombiebodyShieldComponent::DisableCollider() {
    ZombiePartComponent::DisableCollider();
    GetBody()->SetSensor(true);
}

void ZombiebodyShieldComponent::OnShieldBodyHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    ParentController->OnBodyHit(skillParam, baseballPos, hit);
}
