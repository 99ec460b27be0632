#pragma once

#include "zombies/special/special_zombie_component.h"

class BalloonComponent;

/// Hangs from a balloon on a rope, and neither walks nor attacks. Popping the balloon or killing it lets it drop, and
/// it is dead for good, and loses its head, when it meets the ground.
class BalloonZombieComponent : public SpecialZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;
    void SetActivate(bool active) override;
    /// Missions ask for popped balloons.
    bool CountsForMissions() const override { return balloonDestroy; }

    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;
    void OnBalloonHit() override;
    void LandingZombie() override;

    void DeathEvent(bool targetHead, float damage, const Hit& hit) override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;
    void FlyDeathEvent(Vec2, bool) override {}
    void OnKnockb() override { Flinch("HitBodyTrigger"); }
    void OnKnockf() override { Flinch("HitBodyTrigger"); }
    void OnHitHead(float, const Hit&) override { Flinch("HitBodyTrigger"); }
    void OnHitHeadTop(float, const Hit&) override { Flinch("HitBodyTrigger"); }

    Ref<BalloonComponent> BallonScript;
    /// What the health bar hangs from.
    Ref<Object> HealthComponent;
    /// From the balloon down; the last holds the zombie.
    std::vector<Ref<Joint>> RopeRevoluteJoints;

    bool balloonDestroy = false;
    bool isAirborne = true;

protected:
    void OnSetUp() override;

private:
    void PayOnce(bool targetHead, float damage);

    /// The push of the blast that killed it.
    Vec2 grenadeForceVector{0};
    bool paid_ = false;
};
