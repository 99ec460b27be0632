#pragma once

#include "zombies/walking/helmeted_zombie_component.h"

/// What the two bouncing kinds share. They hop on animator layer 1 and never die standing: every death is a flight,
/// in which their gear vanishes.
class HoppingZombieComponent : public HelmetedZombieComponent {
public:
    /// Plays the plain head hit's clip.
    void OnHitHeadTop(float damage, const Hit& hit) override { OnHitHead(damage, hit); }
    void OnFly(bool left) override;

protected:
    void StandStill() override;
    void PlayDeath(const Hit& hit) override;
    bool CanLoseArm() const override { return false; }

    std::vector<Ref<Renderer>> gear_;
};
