#pragma once

#include "zombies/special/special_zombie_component.h"

/// Rolls a powder barrel towards the batter. Body hits only wear the barrel down until it runs away with him; fire, a
/// head kill or a blast lights a fuse. However it ends, it explodes, once.
class BarrelZombieComponent : public SpecialZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void SetFireDealSkill(const SKillParameters& skillParam) override;
    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;
    void SetGrenadeHit(float damage, float radius, Vec2 baseballPos) override;
    void EffectDeath() override;
    void FireDamageEvent(float) override {}
    void OnBatHit() override {}
    void SetActiveSirenSkill(float) override {}

    void DeathEvent(bool targetHead, float damage, const Hit& hit) override;
    void FlyDeathEvent(Vec2 vel, bool left) override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;
    void OnAttackEvent(int param) override;
    void OnHitBody(float damage, const Hit& hit) override;
    void OnHitHead(float damage, const Hit& hit) override;
    void OnHitHeadTop(float damage, const Hit& hit) override { OnHitHead(damage, hit); }
    void OnKnockb() override {}
    void OnKnockf() override {}

    Ref<Object> BarrelBone;
    /// Where the fuse burns.
    Ref<Object> BarrelTrans;
    /// Body hits left before it rolls.
    int HitCount = 0;

    /// Fire has enraged it, and body hits no longer tell.
    bool rage = false;
    /// The next body hit or blast sets it off.
    bool rolling = false;
    /// The fuse is burning.
    bool destroyBoomEvent = false;

protected:
    void OnSetUp() override;
    void OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) override;
    bool IsKnockedByBigBall() const override { return false; }
    bool IsHeadKillSilent(float) const override { return false; }

private:
    /// Lights the fuse, or lights it again.
    void BoomEvent();
    void BoomUpdate();
    void SetFuseStage(int stage);
    void Boom();
    void SetOff();
    /// What a blast does once it has been felt: sets a rolling barrel off, and throws any other with a lit fuse.
    void TakeBlast(float radius, Vec2 baseballPos);
    void OnBarrelDieEvent() { DeathEvent(false, 0, {}); }
    static float GetPercent(float distance, float radius);

    float destroyBoomDelaySec = 0;
    /// 0 lit, 1 to 3 a second each, blinking faster, and 4 rolling, which never runs out.
    int destroyBoomCount = 0;
    float destroyBoomCurrentDelay = 0;
    float destroyBoomBlinkDelay = 0;
    bool destroyBoomAni = false;
    ParticleSystemData fireParticle;
    bool paid_ = false;
};
