#pragma once

#include "zombies/special/lit_bomb.h"
#include "zombies/special/special_zombie_component.h"

/// A dropped bomb, which rolls to the stop line unless a fresh ball, a mine or a blast sets it off first. It counts as
/// a zombie, so that a stage is not won while one is about, but it pays nothing.
class BombParticleComponent : public SpecialZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;
    void OnAfterFrame() override {}

    /// Throws it from there towards the batter.
    void CheckBombParticleGeneratingContacts(float x, float y);
    /// Throws it with that impulse, to go off by itself a moment later whatever touches it.
    void CheckBombParticleGeneratingContacts(float x, float y, float velX, float velY);
    void Boom();

    void SetMineSkill(SKillParameters& skillParam) override;
    void SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) override;
    void OnBatHit() override {}
    void SetActiveSirenSkill(float) override {}
    void DeathEvent(bool, float, const Hit&) override {}
    void FlyDeathEvent(Vec2, bool) override {}

protected:
    void OnSetUp() override { stopPosition = StopLine(); }
    void OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) override;

private:
    void spawnBombParticle(float x, float y, Vec2 velA, Vec2 velB, float intensity);

    LitBomb bomb_;
    Ref<Body> ParticleBody;
    bool autoDestroy = false;
    float autoDestroySec = 0;
};
