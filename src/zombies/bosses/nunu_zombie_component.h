#pragma once

#include "engine/tween/curve.h"
#include "zombies/bosses/boss_zombie_component.h"
#include "zombies/bosses/summon_zombie.h"

class BaseballController;

/// Nunu, the doctor's giant. He walks in, hurls a set of volleys along authored paths and calls for help, comes
/// closer for a second set, and then finishes the batter. At his death the doctor flees, which ends the stage.
class NunuZombieComponent : public BossZombieComponent {
public:
    using NunuPatternState = PatternState;

    void Describe(Schema& schema) override;
    void OnFrame() override;
    /// Hands balls that have nearly run their path over to physics.
    void OnAfterFrame() override;
    void SetActivate(bool active) override;
    NunuPatternState NunuState() const { return patternState; }

    void ZombieSmile(int count) override;
    void ZombieSmileDisable() override { SetBool("SmileBool", false); }
    void ZombieKillEvent(bool targetHead, float damage) override { BossZombieComponent::ZombieKillEvent(false, 0); }
    void EffectDeath() override {}
    void BlinkUpdate() override;

    void FlyDeathEvent(Vec2 vel, bool left) override {}
    void OnKnockb() override {}
    void OnKnockf() override {}
    void OnAttack() override {}
    void OnAttackEvent(int param) override;
    void OnHitBody(float damage, const Hit& hit) override { Wince("HitBodyTrigger"); }
    void OnHitHead(float damage, const Hit& hit) override { Wince("HitHeadTrigger"); }
    void OnHitHeadTop(float damage, const Hit& hit) override { Wince("HitHeadTopTrigger"); }
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;

    // Clip events.
    void OnThrowBall();
    void NunuStepEvent();
    void OnDoctorEvent();
    void OnCreateDieObject();

protected:
    void OnSetUp() override;
    bool IsKnockedByBigBall() const override { return false; }
    void ShowHit(Part part) override { BossZombieComponent::ShowHit(Part::Body); }
    void OnFightStarted() override;
    void OnBatterDefeated() override;

private:
    struct ThrowBallPathData {
        void Describe(Schema& schema);

        /// After the hand; x is from the stage's camera.
        std::vector<Vec2> ThrowBallPath;
        float PathDuration = 1;
        Curve Type;
    };
    struct SetThrowBall {
        void Describe(Schema& schema);

        /// Volleys, and balls in each.
        int MaxSetLoopCount = 1;
        int MaxThrowBallCount = 1;
        /// Between volleys, and between the throws of one.
        float SetDealySec = 0;
        float ThrowBallDealySec = 0;
        /// The first is announced by the warning.
        std::vector<ThrowBallPathData> PathData;
        /// Only the first set's come, before its last volley.
        std::vector<SummonZombie> SummonZombieData;
    };
    struct NunuThrowBall {
        Ref<BaseballController> throwballController;
        Vec2 prevBaseballPosition;
        /// Along the path, and the spin.
        Tween baseballTweener;
        Tween baseballRotationTweener;
    };

    SetThrowBall& CurrentSet() { return SetThrowBallData.at(currentSetLoopCount); }
    void Enter(NunuPatternState state, float seconds);
    /// Begins a set of volleys.
    void StartSet(int set);
    bool TimeIsUp();
    void UpdatePattern();
    void Arrive();
    void WindUp();
    void ThrowBaseball();
    void EndVolley();
    void FollowDoctor();
    void HideWarning();
    void Wince(std::string_view trigger);

    Ref<Object> NunuThrowHandObject;
    Ref<Object> WarningSprite;
    Ref<Object> DoctorObject;
    /// What blinks at his death and is then hidden.
    std::vector<Ref<Renderer>> NunuObjectList;
    std::vector<SetThrowBall> SetThrowBallData;

    bool nunuStep = false;
    float waitDealySec = 0;
    /// The set, the volley within it, and the balls thrown of that.
    int currentSetLoopCount = 0;
    int currentSetCount = 0;
    int throwBallCount = 0;
    /// Volleys in the current set, and balls in each.
    int maxSetLoopCount = 0;
    int maxThrowBallCount = 0;
    /// The path of the next throw.
    int pitchType = 0;
    /// A set's summons are being placed, since that many seconds.
    bool summonMonster = false;
    int currentSummonCount = 0;
    float summonDealySec = 0;
    /// The summons of every set.
    std::vector<SummonZombie> summonZombieList;
    bool escaped_ = false;
    std::vector<NunuThrowBall> throwBaseballList;
};
