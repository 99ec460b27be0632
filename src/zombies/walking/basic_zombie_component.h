#pragma once

#include "zombies/zombie_controller.h"

/// The plain walker, and the standard form of every reaction and of the frame routine. Other kinds, special ones and
/// bosses too, derive from it and override their differences; the protected steps are there to be reused.
class BasicZombieComponent : public ZombieController {
public:
    void Describe(Schema& schema) override;
    /// The base's work and `AfterBaseFrame`, then the flight or the stop at a lost stage, then the removal countdown or
    /// `UpdateWalk`.
    /// Only the base's part waits during a pause.
    void OnFrame() override;

    void DeathEvent(bool targetHead, float damage, const Hit& hit) override;
    void FlyDeathEvent(Vec2 vel, bool left) override;
    void OnAttackEvent(int param) override;
    void OnKnockb() override;
    void OnKnockf() override;
    void OnHitBody(float damage, const Hit& hit) override;
    void OnHitHead(float damage, const Hit& hit) override;
    void OnHitHeadTop(float damage, const Hit& hit) override;
    /// `MarkInCollection`, `Behead` after a hard head kill, `PlayDeath`.
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;
    void OnFly(bool left) override;
    void OnAttack() override;

    /// All that goes with the head; the first tells whether it is still on.
    std::vector<Ref<Renderer>> ZombieHeadRenderer;
    Ref<Renderer> ZombieArmRenderer;
    /// Orients the arm's debris.
    Ref<Object> ZombieArmObject;

protected:
    /// A kind's own step, right after the base's work and before the rest of the frame, whatever its state.
    virtual void AfterBaseFrame() {}
    /// A living zombie's frame: `AttackUpdate` unless the siren or a stun holds it.
    virtual void UpdateWalk();
    /// In place of the walker's loop: heeds no citizen, and attacks at the stop position at once and then at its pace.
    void ApproachAndAttack();
    /// Whether the stage's outcome has a living zombie stand still: once it is lost.
    virtual bool IsStageOver() const;
    /// Runs once as it comes to that stand.
    virtual void StandStill() { SetBool("Stop", true); }
    /// Switches off and marks every collider, at either kind of death.
    virtual void RetireParts();
    virtual bool CanLoseArm() const { return true; }
    /// Whether a knock still plays once it is dead, as it can be when a scheduled death left it its health and a blast
    /// then catches it. The plain walkers lie still.
    virtual bool KnocksWhenDead() const { return false; }
    /// Knocks the head off if it is still on, and answers whether it was.
    virtual bool Behead(const Hit& hit);
    virtual void PlayDeath(const Hit& hit);
    /// What the launch of a fatal blast is scaled by.
    virtual float LaunchFactor() const { return 1; }

    /// Moves the flight on by the body's vertical speed, while `explosionAnim` is set.
    void UpdateFlight();
    void MarkInCollection();
    /// Loses the arm to a hard enough hit.
    void TearArm(float damage, const Hit& hit);
    /// Sets the trigger unless it is dead or in the middle of a blow.
    void Flinch(std::string_view trigger);
    /// Marks it dead and starts the countdown to its removal.
    void BecomeCorpse();
    void StrikeBatter();
    /// Hands all the animating over to layer 1.
    void SwitchToSecondLayer();

    static bool IsShown(const Renderer* renderer);
    /// Missing ones are passed over.
    static void Hide(Renderer* renderer);
    static void Hide(const std::vector<Ref<Renderer>>& renderers);

private:
    void EnterFlightStep(ExplosionSequence step);
};
