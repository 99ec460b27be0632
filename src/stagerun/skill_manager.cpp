/*
 * Runs the uses and cooldowns of all numbered slots through one map, DicCurrentEquipSkillData.
 * EquipSkill fills a slot, a Use method copies its parameters out and starts its timer, and
 * OnFrame counts the timer down and flips Active. That flag has opposite senses: a ball or skill
 * becomes active when its timer ends, while a buff is active until then. Entering the lobby resets
 * the slots for the next stage.
 */
#include "stagerun/skill_manager.h"

#include "data/state/client_data_settings.h"
#include "data/tables/ball_kind.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(SkillManager);

namespace {

constexpr int kParachutesPerStage = 10;

bool IsActiveSkill(std::string_view type) {
    return type == "DebtorTolm" || type == "CarSiren" || type == "Pitching" || type == "MiniBomb" ||
           type == "AirborneTNT" || type == "AirborneParachute";
}

bool IsBuff(std::string_view type) {
    return type == "BigBall" || type == "PowerShot" || type == "NoCooldown" || type == "Magnet";
}

/// A slot that is used while it cools down spends nothing.
void Spend(EquipSkillData& skill) {
    // A count of 1 drops to 0 and disables the slot; a negative count is left alone and so never
    // runs out.
    if (skill.Active && skill.CurrentCount > 0 && --skill.CurrentCount == 0) skill.Enabled = false;
    skill.Active = false;
}

}  // namespace

void SkillManager::InitSkillSetting() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &SkillManager::OnSceneEventChanged});
}

void SkillManager::OnSceneEventChanged(SceneReason reason) {
    if (reason != SceneReason::MainLobbyScene) return;
    // Slot 50 stays and 51 upwards go, so supplied balls do not outlast the run.
    std::erase_if(DicCurrentEquipSkillData, [](const auto& entry) { return entry.first > SkillSlot::kSupplyOffset; });
    for (auto& [slot, skill] : DicCurrentEquipSkillData) {
        // Undoes what Spend and ActiveSkillEnable switched off.
        skill.Enabled = true;
        skill.CurrentCooldownSec = 0;
        skill.Active = !skill.BuffSkill;
        skill.CurrentCount = slot == SkillSlot::kParachute ? kParachutesPerStage : skill.CurrentSkillParameter.Count;
    }
}

void SkillManager::OnFrame() {
    if (MainRoot::CurrentScene() != SceneReason::MainGameScene || MainRoot::IsPaused()) return;
    for (auto& [slot, skill] : DicCurrentEquipSkillData) {
        // A buff counts while it runs, a ball or skill while it is not ready and has uses left. A
        // used-up slot therefore never becomes ready by waiting.
        const bool counting = skill.BuffSkill ? skill.Active : !skill.Active && skill.CurrentCount != 0;
        if (!counting || (skill.CurrentCooldownSec -= Clock::Delta()) > 0) continue;
        skill.CurrentCooldownSec = 0;
        skill.Active = !skill.BuffSkill;
    }
}

EquipSkillData* SkillManager::Find(int slot) {
    const auto found = DicCurrentEquipSkillData.find(slot);
    return found == DicCurrentEquipSkillData.end() ? nullptr : &found->second;
}

EquipSkillData& SkillManager::EquipSkill(int slot, const SKillParameters& skillParam) {
    EquipSkillData skill;
    skillParam.Clone(skill.CurrentSkillParameter);
    skill.MainType = skillParam.MainType;
    skill.CurrentCount = skillParam.Count;
    skill.CurrentCooldownSec = skill.MaxCooldownSec = skillParam.CooldownSec;
    skill.BuffSkill = skillParam.BuffMode;
    // The reference stays valid while other slots come and go, until this one is released.
    return DicCurrentEquipSkillData[slot] = std::move(skill);
}

bool SkillManager::EquipBall(int slot, const std::string& typeName) {
    const BaseballData* ball = BaseballDataSettings::instance->DicBaseballData.Find(typeName);
    if (!ball) return false;
    EquipSkillData& skill = EquipSkill(slot, ball->CurrentParameters());
    // The name is taken from the table row because typeName may be this slot's own MainType, as in
    // RefreshEquipBaseballSkill, which EquipSkill has just overwritten.
    skill.MainType = skill.BaseballTypeName = ball->TypeName;
    return true;
}

void SkillManager::ReleaseAllSkill() {
    // Slots 2 to 5 are emptied; the default ball in slot 1 stays.
    for (int slot = SkillSlot::kDefaultBall + 1; slot <= SkillSlot::kSpareBall; ++slot) ReleaseSkill(slot);
}

void SkillManager::RefreshEquipBaseballSkill() {
    for (int slot = SkillSlot::kDefaultBall; slot <= SkillSlot::kSpareBall; ++slot) {
        // Equipping anew also resets the uses and the cooldown. A name that the table lacks leaves
        // the slot as it was.
        if (const EquipSkillData* skill = Find(slot)) EquipBall(slot, skill->MainType);
    }
}

void SkillManager::SaveBaseballSlots() {
    // Slots 2 to 4 are written, empty ones too; the default ball and the spare are not saved.
    for (int slot = SkillSlot::kDefaultBall + 1; slot <= SkillSlot::kLastBall; ++slot) {
        ClientDataSettings::SetBaseBallSlot(slot, Find(slot) ? Find(slot)->MainType : "");
    }
}

void SkillManager::ActiveSkillEnable() {
    if (!StageManager::IsUnderground()) return;
    for (auto& [slot, skill] : DicCurrentEquipSkillData) {
        if (IsActiveSkill(skill.MainType)) skill.Enabled = false;
    }
}

EquipSkillData* SkillManager::SlotToUse(int slot, const SKillParameters& target) {
    // A record whose Count is above 0 is taken as filled already: the caller gets null, as for an
    // empty slot, and nothing is spent.
    return target.Count > 0 ? nullptr : Find(slot);
}

bool SkillManager::UseBaseballSkill(int slot, SKillParameters& baseballSkillParam) {
    EquipSkillData* skill = SlotToUse(slot, baseballSkillParam);
    if (!skill) return false;
    if (BallKind::IsKnown(skill->MainType)) {
        skill->CurrentSkillParameter.Clone(baseballSkillParam);
        const SKillParameters& pet = PetDataSettings::CurrentPet().CurrentParameters();
        // Negative ratios count as 0. With a MaxCooldownSec of 10 and ratios of 0.1 and 0.2, the
        // default ball waits 10 * 0.9 = 9 s and any other 10 * 0.7 = 7 s.
        float reduction = std::max(pet.BallCooldownReduceRatio, 0.0f);
        if (skill->MainType != BallKind::kDefault) reduction += std::max(pet.SkillBallCooldownReduceRatio, 0.0f);
        skill->CurrentCooldownSec = IsSlotActive(SkillSlot::kNoCooldown) ? 0 : skill->MaxCooldownSec * (1 - reduction);
        Spend(*skill);
    }
    // This erases the record that skill points to, so nothing may read it afterwards; the caller
    // keeps its own copy.
    if (skill->CurrentCount == 0) ReleaseSkill(slot);
    return true;
}

bool SkillManager::UseActiveSkill(int slot, SKillParameters& activeSkillParam) {
    EquipSkillData* skill = SlotToUse(slot, activeSkillParam);
    // A slot that holds another type also answers true, but with the caller's record left as it
    // was.
    if (!skill || !IsActiveSkill(skill->MainType)) return skill;
    skill->CurrentSkillParameter.Clone(activeSkillParam);
    Spend(*skill);
    const float sirenBonus =
        std::max(PlayerDataSettings::CurrentPlayer().CurrentParameters().SirenCooldownReduction, 0.0f);
    // The bonus is in seconds and comes off the skill's own CooldownSec, not off the last maximum,
    // so it does not add up: 30 with a reduction of 5 gives 25 at each use.
    skill->CurrentCooldownSec = skill->MaxCooldownSec =
        activeSkillParam.CooldownSec - (skill->MainType == "CarSiren" ? sirenBonus : 0);
    return true;
}

bool SkillManager::UseBuffSkill(int slot, SKillParameters& buffSkillParam) {
    EquipSkillData* skill = SlotToUse(slot, buffSkillParam);
    if (!skill || !IsBuff(skill->MainType)) return skill;
    skill->CurrentSkillParameter.Clone(buffSkillParam);
    // Only the caller's copy is lengthened, so a delay of 10 with a ratio of 0.2 gives 12 s at
    // each use. Using a running buff restarts its time and does not add to it.
    buffSkillParam.BuffSkillDelaySec *=
        1 + std::max(PetDataSettings::CurrentPet().CurrentParameters().AddBuffTimeRatio, 0.0f);
    skill->CurrentCooldownSec = buffSkillParam.BuffSkillDelaySec;
    skill->Active = true;
    return true;
}

void SkillManager::RewindEverySlot() {
    // Covers slots 1 to 4; the spare ball and the supplied ones keep their cooldowns.
    for (int slot = SkillSlot::kDefaultBall; slot <= SkillSlot::kLastBall; ++slot) {
        EquipSkillData* skill = Find(slot);
        if (!skill || skill->CurrentCount == 0) continue;
        skill->CurrentCooldownSec = 0;
        skill->Active = true;
    }
}
