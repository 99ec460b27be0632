#pragma once

#include "engine/scene/template.h"
#include "zombies/special/lit_bomb.h"
#include "zombies/special/special_zombie_component.h"

class ParticleSystem;

/// Carries a lit bomb on its head to the stop line and blows up there. A head kill sets the bomb off where it stands;
/// any other death drops it, and it rolls on by itself.
class BombZombieComponent : public SpecialZombieComponent {
public:
    void Describe(Schema& schema) override;

    void OnBatHit() override;
    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;

    void DeathEvent(bool targetHead, float damage, const Hit& hit) override;
    void FlyDeathEvent(Vec2 vel, bool left) override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;
    /// The explosion at the batter.
    void OnAttack() override;
    void OnAttackEvent(int) override {}
    void OnHitHead(float, const Hit&) override {}
    void OnHitHeadTop(float, const Hit&) override {}

    /// The fuse's sparks.
    Ref<ParticleSystem> BombParticle;
    /// The loose bomb.
    Template ZombieBombHead;

protected:
    void OnSetUp() override;
    void UpdateWalk() override;

private:
    /// False if it had none left.
    bool LoseBomb();
    void DropBomb();
    void Boom();
    /// Counts a kill that is removed at the next poll.
    void CountKill();

    LitBomb bomb_;
};
