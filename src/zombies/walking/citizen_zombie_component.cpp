/*
 * Swaps the walker's attack routine for `ApproachAndAttack`, and checks for the siren but not for
 * a stun.
 */
#include "zombies/walking/citizen_zombie_component.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(CitizenZombieComponent);

void CitizenZombieComponent::UpdateWalk() {
    if (!sirenStatus.enabledSirenSkill) AttackUpdate();
}

void CitizenZombieComponent::AttackUpdate() {
    ApproachAndAttack();
}
