#pragma once

#include "data/tables/skill_parameters.h"
#include "presentation/audio/sound_context.h"
#include "waves/skills/skill_actor.h"

struct Blast;

/// Lumo, the debt collector: drops from above the street with a blast, shouts, and charges off to the right through
/// everything in his way. In the lobby he only idles.
class DebtorTolmComponent : public SkillActor {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override;
    void OnFrame() override;

    void SetActiveSkill();
    /// Ends any use and puts him there.
    void WaitAt(Vec3 position);
    bool IsInUse() const { return enabledSkill; }

protected:
    Ref<Animator>& ActorAnimator() override { return debtorAnimator; }

private:
    void OnDropEvent();
    void OnShoutEvent() { PlaySound("tolm_shout"); }
    void OnAttackEvent();
    void Idle();
    void Charge();
    void EndCharge();
    /// Hits whatever is within `reach` of the centre; a charge passes over the dead. True if it hit anything.
    bool Strike(Vec2 centre, float reach);

    Ref<Object> AttackEffect;
    bool Lobby = false;

    SKillParameters CurrentSkillParam;
    Ref<Animator> debtorAnimator;
    bool enabledSkill = false;
    /// He is charging.
    bool attack = false;
    SoundContext attackSound;
    float attackDelaySec = 0;
    float currentSpeed = 0, velocity = 0;
    int bombSoundCount = 0;
    /// The way of the charge, backwards: he moves by minus this.
    Vec3 targetNormal{0};
    bool sit = false;
    float idleDelaySec = 0, sitDelaySec = 0;
};
