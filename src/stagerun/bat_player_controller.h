#pragma once

#include "engine/scene/component.h"
#include "stagerun/bat_holder.h"

class Animator;
class PlayerData;
class Renderer;
class ZombieController;

/// The batter. He turns the swing input into the swing clip, whose event strikes zombies and balls, and keeps his
/// health and shield. His death loses the stage.
class BatPlayerController : public Component {
public:
    void Describe(Schema& schema) override;
    /// The manager also runs it right after creating him.
    void OnStart() override;
    void OnFrame() override;

    /// Fills health and shield from the current character and bat, and makes first aid available.
    virtual void SetPlayer();
    virtual void ChangeBat(const std::string& batID) { bat_.Show(batID, playerBatRoot); }
    virtual void AnimationSpeed(float fSpeed);

    virtual void OnSwingTrigger();
    /// A zombie's blow: subject to the hit delay, damage reduction, the shield and first aid.
    virtual void OnAttackEvent(ZombieController* zc);
    /// A ball's hit, which none of those soften.
    virtual void OnBaseballHitEvent(float damage);
    /// Fells him whatever his health.
    virtual void OnFinalAttackEvent();
    /// Up to the maximum; the dead are not healed.
    void Heal(float health);

    // Cues.
    virtual void SetWaveMode();
    virtual void OnSmileTrigger();
    virtual void OnAirborneIdleTrigger();
    virtual void OnAirborneTrigger();
    virtual void ResultTrigger(bool success);

    // Clip events.
    virtual void OnSwingEvent();
    virtual void OnStepSoundEvent();
    virtual void OnAirborneEvent();

    /// His chest, which flying items aim at.
    Vec3 GetPlayerPos() const { return Position() + Vec3(0, 3, -3); }
    float Health() const { return playerHealth; }
    float MaxHealth() const { return playerMaxHealth; }
    float HitDelaySec() const { return hitDelaySec; }

    Ref<Object> playerBatRoot;
    /// The alert over his head.
    Ref<Renderer> EmoteSprite;
    Ref<Animator> playerAnimator;
    /// Absorbs zombies' blows before health does.
    float healthBarrier = 0;
    float playerHealth = 0;
    float playerMaxHealth = 0;

protected:
    /// What every batter does at the start: finds the animator, takes the bat, hides the emote.
    void PrepareModel();
    void SetTrigger(std::string_view name);
    /// The character's voice: its template's name followed by `suffix`.
    void PlayVoice(std::string_view suffix) const;

    /// The character's row, from `SetPlayer` on.
    const PlayerData* playerData = nullptr;

private:
    bool CanBeHurt() const;
    void Flinch();
    void Die();

    BatHolder bat_;
    int stepSoundCount = 0;
    float hitDelaySec = 0;
    /// Seconds of invulnerability left.
    float hitDelayTime = 0;
    bool waveRunMode = false;
};
