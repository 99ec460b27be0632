#pragma once

#include "engine/scene/template.h"
#include "stagerun/bat_holder.h"
#include "zombies/walking/basic_zombie_component.h"

class BaseballController;
class ThrowZombieComponent;

/// The rival batter. He runs in, bats what his own pitcher drops at the player, and now and then bats the player's
/// balls back. A pitch that he pops up lands as a zombie box. His corpse stays on the street.
class MikeZombieComponent : public BasicZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;
    void OnDestroy() override;

    /// His pitcher has let a ball go; he may switch, for good, to popping pitches up.
    void ThrowEvent();

    /// His head takes the ball's raw speed as damage, whatever his armour.
    void OnHeadHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) override;
    void OnAttackEvent(int param) override {}
    void OnHitBody(float damage, const Hit& hit) override { Flinch("HitTrigger"); }
    void OnHitHead(float damage, const Hit& hit) override { Flinch("HitTrigger"); }
    void OnHitHeadTop(float damage, const Hit& hit) override { Flinch("HitTrigger"); }
    void OnDeath(bool targetHead, float damage, const Hit& hit) override { SetTrigger("DeathTrigger"); }

    /// The chances, from 0 to 1, of batting a player's ball back and of switching to pop-ups at a pitch.
    float counterProb = 0;
    float spawnZombieProb = 0;
    /// How far above the strike zone's middle he meets a pitch, which sets its angle.
    float hitBallPos = 0;
    Ref<ThrowZombieComponent> throwZombieController;

protected:
    void OnSetUp() override;

private:
    void WatchBalls();
    bool IsInZone(const BaseballController& ball) const;
    /// Bats every ball in his zone: at that height, or for a counter-swing each at its own.
    void SwingEvent(std::optional<float> degree);
    void Bat(BaseballController& ball, float degree, bool mayCarryZombie);
    float HeadDamage(SKillParameters& skillParam, const Hit& hit);

    Ref<Object> batTrans;
    Template pitcher_;
    BatHolder bat_;
    bool runEnd = false;
    /// Seconds until he next considers a counter-swing.
    float hitBallDelay = 0;
    bool victory = false;
};
