#pragma once

#include "zombies/walking/basic_zombie_component.h"

/// Wears its brain outside, and gives it up to the player: at a hard head kill, or as its head or its launched body
/// hits the ground. It pays citizens no heed.
class BrainZombieComponent : public BasicZombieComponent {
public:
    void Describe(Schema& schema) override;
    void SetActivate(bool active) override;
    void LandingZombie() override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;

    Ref<Renderer> ZombieBrainRenderer;

protected:
    bool Behead(const Hit& hit) override;
    bool KnocksWhenDead() const override { return true; }

private:
    /// False if the brain is already gone.
    bool GiveUpBrain();

    bool hasBrain_ = true;
};
