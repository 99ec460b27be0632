#pragma once

#include "zombies/walking/citizen_zombie_component.h"

/// An infected citizen. A cure ball turns it back into a citizen; killed instead, it rises again as a citizen zombie.
class InfectZombieComponent : public CitizenZombieComponent {
public:
    void OnHitBody(float damage, const Hit& hit) override;
    void OnHitHead(float damage, const Hit& hit) override;
    void OnHitHeadTop(float damage, const Hit& hit) override;
    /// The revival. The kill is counted only when the citizen zombie falls.
    void EffectDeath() override;

protected:
    /// Unlike a citizen zombie, it is held by a stun.
    void UpdateWalk() override { BasicZombieComponent::UpdateWalk(); }
    bool Behead(const Hit& hit) override { return false; }

private:
    void FlinchOrRecover(std::string_view trigger);
    void ReplaceWith(const char* templatePath, int monsterId, float newStopPosition);
};
