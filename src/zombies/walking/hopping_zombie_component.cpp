/*
 * Turns every death into a launch, with the gear hidden and layer 1 silenced.
 */
#include "zombies/walking/hopping_zombie_component.h"

#include "engine/animation/animator.h"
#include "zombies/zombiebody_component.h"

void HoppingZombieComponent::StandStill() {
    GetObject()->SetXY({Position().x, kStreetY});
    HelmetedZombieComponent::StandStill();
}

void HoppingZombieComponent::PlayDeath(const Hit& hit) {
    explosion = true;
    // `DeathEvent` launches nothing itself, so the flight starts here; without a contact it gets a
    // small fixed velocity.
    StartRoutine(ZombieBodyScript->ActiveExplosion(hit ? VelocityAtImpact(hit) : Vec2(1, 1), 1));
    OnFly(false);
}

void HoppingZombieComponent::OnFly(bool left) {
    Hide(gear_);
    if (zombieAnimator) zombieAnimator->SetLayerWeight(1, 0);
    HelmetedZombieComponent::OnFly(left);
}
