#pragma once

#include "zombies/walking/helmeted_zombie_component.h"

/// Rides in on a skateboard (animator layer 0) until the first hit or knock throws it off, and then walks (layer 1).
/// It loses neither arm nor head.
class SkaterZombieComponent : public HelmetedZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnKnockb() override;
    void OnKnockf() override;
    void OnHitBody(float damage, const Hit& hit) override;
    void OnHitHead(float damage, const Hit& hit) override;
    void OnHitHeadTop(float damage, const Hit& hit) override;
    void OnAttackEvent(int param) override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;
    void OnFly(bool left) override;

    /// It starts on its board.
    bool Boarder = true;
    Ref<Renderer> SkateMesh;
    Ref<Renderer> SkateMesh2;

protected:
    void OnSetUp() override;
    bool IsKnockedByBigBall() const override { return !IsShown(SkateMesh); }
    bool IsHeadKillSilent(float damage) const override { return false; }
    bool WearsHelmet() const override { return HelmetType > 0 && IsShown(helmet_); }
    std::string HelmetDebris() const override { return NumberedHelmetDebris(); }

private:
    void HideBoard();
    void ThrowOff();
    void Stagger(const Hit& hit);
};
