/*
 * Ties the shield to the body armour: a body hit that finds the armour pool empty changes the
 * animator layer, hides the shield and retires its component, and then runs the helmeted reaction.
 */
#include "zombies/walking/shielded_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "zombies/zombiebody_shield_component.h"

void ShieldedZombieComponent::Describe(Schema& schema) {
    HelmetedZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(ShieldMesh, shieldComponent);
}

void ShieldedZombieComponent::OnHitBody(float damage, const Hit& hit) {
    // The IsShown test makes this a single event: once the mesh is hidden, later body hits go
    // straight to the base.
    if (!destroy && zombieArmorHealth <= 0 && IsShown(ShieldMesh)) {
        SwitchToSecondLayer();
        Hide(ShieldMesh);
        if (shieldComponent) shieldComponent->Retire();
    }
    HelmetedZombieComponent::OnHitBody(damage, hit);
}

void ShieldedZombieComponent::OnAttackEvent(int param) {
    if (param == currentLayerIndex) HelmetedZombieComponent::OnAttackEvent(param);
}

void ShieldedZombieComponent::OnFly(bool left) {
    Hide(ShieldMesh);
    HelmetedZombieComponent::OnFly(left);
}

void ShieldedZombieComponent::RetireParts() {
    HelmetedZombieComponent::RetireParts();
    if (shieldComponent) shieldComponent->Retire();
}
