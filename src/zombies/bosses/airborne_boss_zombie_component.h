#pragma once

#include "zombies/bosses/boss_zombie_component.h"
#include "zombies/bosses/summon_group.h"

/// The king. He floats down under his umbrella, stays where he lands, and calls one wave after another out of the sky
/// until he is killed. He never attacks, and no blast moves him.
class AirborneBossZombieComponent : public BossZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;

    void ZombieSmile(int count) override;
    void ZombieSmileDisable() override { SetBool("LaughBool", false); }
    void ZombieTalk() override { SetBool("TalkBool", true); }
    void ZombieTalkDisable() override { SetBool("TalkBool", false); }
    void LandingZombie() override;
    void OnLandingFinish() override;

    using BossZombieComponent::SetGrenadeSkill;
    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;
    /// No blast launches him: he only falls where he stands.
    void FlyDeathEvent(Vec2 vel, bool left) override {
        if (!destroy) BecomeCorpse();
    }
    void OnKnockb() override { Flinch("HitBodyTrigger"); }
    void OnKnockf() override { Flinch("HitBodyTrigger"); }
    void OnHitHeadTop(float damage, const Hit& hit) override { Flinch("HitHeadTrigger"); }
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;

    // Clip events.
    void ZombieCheer(int count);
    void OnBossDownEvent() { PlaySound("boss_down"); }
    void OnUmbrellaEvent() { StartRoutine(BlinkUmbrellaOut()); }

protected:
    void OnSetUp() override;
    void OnFightStarted() override;
    void OnBatterDefeated() override;

private:
    void BeginWave(int wave, int leastIdleDelay);
    void UpdateWaves();
    void UpdateIdling();
    Routine BlinkUmbrellaOut();

    Ref<Renderer> UmbrellaRenderer;
    /// The waves, which repeat.
    std::vector<SummonGroup> ZombieList;

    bool isAirborne = true;
    int currentSummonCount = 0;
    /// The present wave is still being placed.
    bool summonMonster = false;
    /// Seconds until the next wave, once this one is dead.
    std::optional<float> spawnDelaySec;
    /// Seconds until he starts or stops fidgeting.
    float idleAniDelySec = 0;
};
