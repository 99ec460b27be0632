#pragma once

#include "zombies/walking/basic_zombie_component.h"

/// What the kinds with headgear share: it flies off once the head armour is spent, or along with the head.
class HelmetedZombieComponent : public BasicZombieComponent {
public:
    void OnHitHead(float damage, const Hit& hit) override;
    void OnHitHeadTop(float damage, const Hit& hit) override;

    /// The pictures of helmet variants 1, 2...; variant 0 keeps the template's.
    std::vector<std::string> HelmetMaterials;
    /// The helmet's own collider, for kinds whose helmet stands clear of the head.
    Ref<ZombieheadComponent> ZombieHelmetScript;

protected:
    /// A riot helmet is knocked off from above while this much of its armour is still left.
    static constexpr float kLooseHelmetHealth = 60;

    void OnSetUp() override;
    void RetireParts() override;
    bool Behead(const Hit& hit) override;
    bool KnocksWhenDead() const override { return true; }

    virtual bool WearsHelmet() const { return IsShown(helmet_); }
    virtual std::string HelmetDebris() const { return CurrentMonsterData.HelmetTypeName; }
    /// The head armour at or below which a hit on the top of the head breaks the helmet.
    virtual float TopBreakingHealth() const { return 0; }

    /// The row's debris name with the variant's digit.
    std::string NumberedHelmetDebris() const;
    void BreakHelmetAt(float headHealth, const Hit& hit);
    void KnockOffHelmet(const Hit& hit);

    Ref<Renderer> helmet_;
};
