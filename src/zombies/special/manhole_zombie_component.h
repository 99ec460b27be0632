#pragma once

#include "zombies/special/special_zombie_component.h"

class ZombieManholeComponent;

/// Hides under a manhole cover and peeks out a few times, ducking when its head is hit, before it climbs out and walks
/// like any other. In the hole only its head can be reached.
class ManholeZombieComponent : public SpecialZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnAfterFrame() override;

    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;
    void OnGroundBloodEffect() override;
    void EffectDeath() override;

    void DeathEvent(bool targetHead, float damage, const Hit& hit) override;
    void FlyDeathEvent(Vec2 vel, bool left) override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;
    void OnHitBody(float damage, const Hit& hit) override;
    void OnHitHead(float, const Hit& hit) override { OnHeadStruck("HitHeadTrigger", hit); }
    void OnHitHeadTop(float, const Hit& hit) override { OnHeadStruck("HitHeadTopTrigger", hit); }
    void OnKnockb() override;
    void OnKnockf() override;

    Ref<Renderer> HelmetMesh;
    Ref<ZombieManholeComponent> ZombieManholeScript;
    Ref<Renderer> ManholeRenderer, ManholeRenderer2;
    Ref<Renderer> shadowComponent;
    /// Seconds before the first rise, of each peek, and between peeks.
    float startTime = 0, upTime = 0, hideTime = 0;
    /// Peeks before it climbs out.
    int upCount = 0;

    bool bManhole = true;
    /// It is climbing out.
    bool bStand = false;

protected:
    void OnSetUp() override;
    void UpdateWalk() override;
    bool IsStageOver() const override { return IsOut() && SpecialZombieComponent::IsStageOver(); }
    void RetireParts() override;
    bool CanLoseArm() const override { return false; }
    bool Behead(const Hit& hit) override;

private:
    bool IsOut() const { return !bManhole && !bStand; }
    void UpdatePeeking();
    void ClimbOut();
    void OnHeadStruck(std::string_view trigger, const Hit& hit);

    float fStartDelaySec = 0, fUpDelaySec = 0, fHideDelaySec = 0;
    /// Peeks so far.
    int count = 0;
    bool bStart = false;
};
