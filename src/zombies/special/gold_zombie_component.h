#pragma once

#include "zombies/special/special_zombie_component.h"

/// The bonus zombie. It never attacks: it runs to and fro, pays its gold out in tenths as it is beaten, and when its
/// time is up takes a bow and runs off with the rest.
class GoldZombieComponent : public SpecialZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;

    void FireDamageEvent(float damage) override;
    void OnBatHit() override;
    void SetMineSkill(SKillParameters& skillParam) override;
    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;
    void ZombieKillEvent(bool targetHead, float damage) override;
    void EffectDeath() override;

    void FlyDeathEvent(Vec2 vel, bool left) override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;
    void OnFly(bool) override { SetTrigger("DeathTrigger"); }
    void OnKnockb() override { HitEvent(); }
    void OnKnockf() override { HitEvent(); }
    void OnHitBody(float, const Hit&) override { HitEvent(); }
    void OnHitHead(float, const Hit&) override { HitEvent(); }
    void OnHitHeadTop(float, const Hit&) override { HitEvent(); }
    void OnAttackEvent(int) override {}
    void OnAttack() override {}

    /// Seconds until it leaves.
    float limitTime = 90;
    int currentDropGold = 0;
    bool isOver = false;

protected:
    void OnSetUp() override;
    void OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) override;

private:
    void OnStepSoundEvent() { PlaySound("goldzom_footstep"); }

    /// Lowers its health and pays what that is worth; true if it is beaten.
    bool Hurt(float damage);
    void PayInstalment(float healthBefore);
    void Pay(int gold);

    void UpdateRoaming();
    void UpdateRunning();
    void UpdateLeaving();
    void Leave();
    void HitEvent();
    /// Runs on after a rest, one way or the other.
    void TurnEvent();
    /// Turns back at an edge.
    void StopEvent();
    void StartRunning();
    void SetHeading(bool left);

    float maxHealthValue = 0;
    /// The share of its health that must be gone for the next instalment.
    float goldDropHealthRate = 0.1f;
    /// The hit clip that was chosen last.
    int hitNum = 0;
    bool isRun = false;
    bool isLeft = true;
    /// A hit reaction is playing; it ends when the run resumes.
    bool isHit = false;
    float turnRate = 0.5f;
    float turnDelayTime = 0;
    /// Strides to run before a rest.
    int runCount = 0;
    /// Where it is gone: from the camera, and once it is leaving, in the world.
    float destroyPosition = 36;
};
