#pragma once

#include "zombies/bosses/boss_zombie_component.h"
#include "zombies/bosses/summon_zombie.h"

/// The king. He floats down under his umbrella, stays where he lands, and calls one wave after another out of the sky
/// until he is killed. He never attacks, and no blast moves him.
class AirborneBossZombieComponent : public BossZombieComponent {
public:
    using AirbornePatternState = PatternState;

    void Describe(Schema& schema) override;
    void OnFrame() override;
    AirbornePatternState AirborneBossState() const { return patternState; }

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
    void OnUmbrellaEvent();

protected:
    void OnSetUp() override;
    void OnFightStarted() override;
    void OnBatterDefeated() override;

private:
    void BeginWave(int wave, int leastIdleDelay);
    void UpdateWaves();
    void UpdateIdling();
    void StopIdling();
    void BlinkUmbrellaOut();

    Ref<Renderer> UmbrellaRenderer;
    /// The waves, which repeat.
    std::vector<SummonZombieList> ZombieList;

    bool isAirborne = true;
    int currentSummonCount = 0;
    /// The present wave is still being placed, since that many seconds.
    bool summonMonster = false;
    float summonDealySec = 0;
    /// The present wave's summons.
    std::vector<SummonZombie> summonZombieList;
    /// The present wave is dead, and the next comes in that many seconds.
    bool spawnDelay = false;
    float spawnDelaySec = 0;
    /// He waits that many seconds to fidget, or fidgets for that many.
    bool idleAniEvent = false;
    bool idleAni = false;
    float idleAniDelySec = 0;
    float idleAniLimitDelaySec = 0;
    /// His umbrella blinks out over that many seconds, shown or hidden by turns.
    bool umbrellaDestroy = false;
    bool umbrellaBlinkAni = false;
    float umbrellaDestroyDelaySec = 0;
    float umbrellaBlinkDelaySec = 0;
};
