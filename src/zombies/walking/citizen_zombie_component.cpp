#include "zombies/walking/citizen_zombie_component.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(CitizenZombieComponent);

void CitizenZombieComponent::UpdateWalk() {
    if (!enabledSirenSkill) AttackUpdate();
}

void CitizenZombieComponent::AttackUpdate() {
    if (stopDelaySec > 0) {
        stopDelaySec -= Clock::Delta();
        SetBool("Stop", true);
        return;
    }
    attackStart = Position().x <= stopPosition;
    SetBool("Stop", attackStart);
    if (!attackStart) {
        attack = false;
        attackDelaySec = 0;
        return;
    }
    GetObject()->SetXY({stopPosition, Position().y});
    if (attack) attackDelaySec -= Clock::Delta();
    if (attack && attackDelaySec > 0) return;
    attack = true;
    attackDelaySec = defaultAttackDelaySec;
    OnAttack();
}
