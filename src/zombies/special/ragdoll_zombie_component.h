#pragma once

#include "zombies/special/special_zombie_component.h"

/// A zombie of jointed pieces that stands about in a design. Balls and blasts shove it; toppled, it goes limp, and it
/// comes apart when it is killed, flung or lying still. The kill is paid once the pieces are down.
class RagdollZombieComponent : public SpecialZombieComponent {
public:
    enum class RagdollState { animated, ragdolled };

    void Describe(Schema& schema) override;
    void OnFrame() override;
    void OnAfterFrame() override {}
    void SetActivate(bool active) override;

    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;
    void SetGrenadeSkill(float damage, Vec3 baseballPos, const Hit&) override {
        SetGrenadeSkill(damage, 0, baseballPos);
    }
    void splitZombie() override { Split(0); }
    /// The split of a drill ball there, which drives the trunk on ahead of it.
    void splitZombie(Vec2 baseballPos);
    void EffectDeath() override {}

    void DeathEvent(bool, float, const Hit&) override { splitZombie(); }
    /// Only a throw: its blasts never kill, and its kill waits for the pieces to come down.
    void FlyDeathEvent(Vec2 vel, bool left) override;
    void OnAttackEvent(int) override {}
    void OnAttack() override {}
    void OnFly(bool) override {}
    void OnKnockb() override {}
    void OnKnockf() override {}
    void OnHitBody(float, const Hit&) override {}
    void OnHitHead(float, const Hit&) override {}
    void OnHitHeadTop(float, const Hit&) override {}

    std::vector<Ref<Renderer>> DefaultMesh;
    std::vector<Ref<Renderer>> CutObjectMesh;
    /// The pieces. A brain comes out between the first two.
    std::vector<Ref<Body>> DisabledBodys;
    std::vector<Ref<Joint>> RevoluteJoints;

    RagdollState ragdollState = RagdollState::animated;
    /// It has come apart, or left the play area.
    bool destroyEvent = false;

protected:
    void OnSetUp() override;
    void OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) override;

private:
    void SetState(RagdollState state);
    void SetLimbsLimp(bool limp);
    void Split(float jointSeconds);
    bool IsOutOfArea() const;
};
