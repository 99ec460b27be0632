#pragma once

#include "zombies/walking/basic_zombie_component.h"

class BlockObjectComponent;

/// The human of a protect-the-citizen stage, who walks to safety and stops to call for help at the blocks that bar
/// the way. Nothing of the player's can hurt her; one blow of a zombie or a thorn kills her and fails the stage.
class CitizenComponent : public BasicZombieComponent {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;
    void SetActivate(bool active) override;
    void StartGameEvent() override { SetWalking(true); }

    void OnBatHit() override { Fall(); }
    void OnThornHit() override { Fall(); }
    void DeathEvent(bool targetHead, float damage, const Hit& hit) override;
    void OnDeath(bool targetHead, float damage, const Hit& hit) override;

    void FireDamageEvent(float) override {}
    void PoisonDamageEvent(float) override {}
    void SetSlowSkill(const SKillParameters&) override {}
    void SetFireDealSkill(const SKillParameters&) override {}
    void SetPoisonDealSkill(const SKillParameters&) override {}
    void SetCureSkill(const SKillParameters&, float&) override {}
    void SetMineSkill(SKillParameters&) override {}
    void SetGrenadeSkill(float, float, Vec2) override {}
    void SetGrenadeSkill(float, Vec3, const Hit&) override {}
    void SetStunSkill(float) override {}
    void SetActiveSirenSkill(float) override {}
    void ZombieKillEvent(bool, float) override {}

    std::vector<std::string> WaitBlockPrefabName;
    Ref<Object> balloonHelp;
    Ref<Object> balloonThanks;

    bool selectedWaitBlock = false;
    bool saveCitizen = false;

protected:
    void OnBallHit(Part, SKillParameters&, Vec3, const Hit&) override {}

private:
    void SetWalking(bool walking);
    void Fall();
    void UpdateSaved();
    void UpdateDying();
    void UpdateWaiting();

    std::vector<Ref<BlockObjectComponent>> waitBlockList;
    Ref<BlockObjectComponent> selectedBlock;
    float saveDelaySec = 0;
};
