#pragma once

#include <map>

#include "data/main_root.h"
#include "data/tables/equip_skill_data.h"

/// What the numbered skill slots hold.
namespace SkillSlot {
constexpr int kDefaultBall = 1, kLastBall = 4, kSpareBall = 5;
constexpr int kDebtor = 6, kSpecial = 7, kTnt = 8, kParachute = 9;
constexpr int kBigBall = 15, kPowerShot = 16, kNoCooldown = 17, kMagnet = 18;
constexpr int kBossBall = 20, kZombieBall = 21, kMachineBall = 22;
/// A ball button whose own slot is empty shows the one this much higher.
constexpr int kSupplyOffset = 50;
}  // namespace SkillSlot

/// Every equipped ball, active skill and buff, in numbered slots with their uses and cooldowns. It also has the
/// damage formulas, which are written beside the zombies that take them (zombies/damage.cpp).
class SkillManager : public Singleton<SkillManager> {
public:
    void OnFrame() override;
    void InitSkillSetting();

    /// Null for an empty slot.
    EquipSkillData* Find(int slot);
    /// Of a ball or skill: it is ready. Of a buff: it is running.
    bool IsSlotActive(int slot) { return Find(slot) && Find(slot)->Active; }

    /// Replaces what the slot holds; it is ready at once.
    EquipSkillData& EquipSkill(int slot, const SKillParameters& skillParam);
    /// Equips that ball at the player's level of it; false if the table has no such ball.
    bool EquipBall(int slot, const std::string& typeName);
    void ReleaseSkill(int slot) { DicCurrentEquipSkillData.erase(slot); }
    /// Empties the chosen balls' slots.
    void ReleaseAllSkill();
    /// Brings the ball slots up to the balls' present levels.
    void RefreshEquipBaseballSkill();
    void SaveBaseballSlots();
    /// Forbids the active skills if the stage is played underground.
    void ActiveSkillEnable();

    /// These copy the slot's parameters into a blank record, spend a use and start the slot's timer. False for an
    /// empty slot.
    bool UseBaseballSkill(int slot, SKillParameters& baseballSkillParam);
    bool UseActiveSkill(int slot, SKillParameters& activeSkillParam);
    bool UseBuffSkill(int slot, SKillParameters& buffSkillParam);
    /// Makes every ball that has uses left ready.
    void RewindEverySlot();

    /// A ball or buff may bring a second skill along; none of ours does, so these do nothing.
    void EquipSubSkill(const SKillParameters& skillParam) {}
    void SetSubSkillParameters(const SKillParameters& skillParam, const std::map<int, EquipSkillData>& slots) {}
    void RemoveSubSkillParameters(const SKillParameters& skillParam) {}

    /// `addDamageRatio` is the caller's term for the speed of the contact. May heal the batter.
    float CalculateBallDamage(SKillParameters& skillParam, float addDamageRatio, float zombieArmor, bool targetHead);
    float CalculateMeleeDamage(float zombieArmor);
    /// Notes in the ball's record whom it has struck. The bonus that it answers is always 0.
    float GetBaseballLinearDamage(SKillParameters& skillParam, ZombieController* zombie, BlockObjectComponent* block);
    ZombieController* GetLastZombieController(const SKillParameters& skillParam) const;
    BlockObjectComponent* GetLastBlockObject(const SKillParameters& skillParam) const;

    std::map<int, EquipSkillData> DicCurrentEquipSkillData;

private:
    void OnSceneEventChanged(SceneReason reason);
    EquipSkillData* SlotToUse(int slot, const SKillParameters& target);
};
