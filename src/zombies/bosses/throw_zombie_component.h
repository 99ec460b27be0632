#pragma once

#include "zombies/walking/basic_zombie_component.h"

class MikeZombieComponent;

/// The rival's pitcher. It flies in above him, which starts the fight, and drops him a ball at a steady beat. The
/// referee does not know it, so nothing can hurt it; a ball's hit only puts its next pitch off.
class ThrowZombieComponent : public BasicZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;
    void OnAfterFrame() override {}
    /// Its throw is timed by its own beat, and never strikes the batter.
    void OnAttackEvent(int param) override {}
    /// Activating it places it above and behind the rival.
    void SetActivate(bool active) override;

    Ref<MikeZombieComponent> mikeController;

protected:
    void OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) override;

private:
    /// Where it lets go of a ball.
    Ref<Object> ZombieThrowTrans;
    /// Between pitches.
    float throwBallDelaySec = 3;

    bool throwStart = false;
    /// This throw's ball is out.
    bool ballThrow = false;
    float throwBallDelay = 0;
};
