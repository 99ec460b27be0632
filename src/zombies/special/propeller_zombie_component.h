#pragma once

#include "zombies/special/special_zombie_component.h"

/// Flies in under a propeller cap, hovers at its stop position and throws skulls through the strike zone, where the
/// player can bat them back. It bursts when it dies, and adds nothing to the kill counts.
class PropellerZombieComponent : public SpecialZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnDestroy() override;
    void SetActivate(bool active) override;
    void EffectDeath() override {}

    void DeathEvent(bool targetHead, float damage, const Hit& hit) override;
    void FlyDeathEvent(Vec2 vel, bool left) override;
    void OnFly(bool) override { SetTrigger("DeathTrigger"); }
    void OnAttack() override;
    /// The throw.
    void OnAttackEvent(int param) override;
    void OnHitBody(float, const Hit&) override { SetTrigger("HitBodyTrigger"); }
    void OnHitHead(float, const Hit&) override { SetTrigger("HitBodyTrigger"); }
    void OnHitHeadTop(float, const Hit&) override { SetTrigger("HitBodyTrigger"); }

    /// The skull in its hand, from where the throw starts.
    Ref<Renderer> ZombieSkullRenderer;
    /// The cap, which goes with the head.
    Ref<Object> ZombieHelmetObject;
    /// The thrown skull's gravity scale: a smaller one makes a slower pitch.
    float ballTime = 1;

protected:
    void OnSetUp() override;
    void OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) override;
    bool IsKnockedByBigBall() const override { return false; }
    void UpdateWalk() override;
    bool Behead(const Hit& hit) override;
    void PlayDeath(const Hit&) override { SetTrigger("DeathTrigger"); }

    SoundContext propellerSound;

private:
    void Burst();
};
