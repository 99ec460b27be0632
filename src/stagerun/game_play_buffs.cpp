/*
 * Runs the timed buffs, each in a slot of arrBuffInfo whose index is also that of its HUD icon.
 * SetBuffSkill chooses the slot and AddBuffSkill starts the skill and stores its duration.
 * UpdateBuffs counts the time down and hands a finished slot to RemoveBuffSkill, which takes back
 * what the start gave.
 */
#include "data/tables/skill_data_settings.h"
#include "engine/core/clock.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/ui_main_game.h"
#include "stagerun/game_play_system.h"
#include "stagerun/guideline_component.h"
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/skill_manager.h"

namespace {

using BuffType = GamePlaySystem::BuffType;

/// A buff's icon blinks through its last seconds.
constexpr float kWarningSeconds = 5, kBlinkSeconds = 0.15f;

int SkillSlotOf(BuffType type) {
    switch (type) {
        case BuffType::SIZEUP: return SkillSlot::kBigBall;
        case BuffType::MAGNET: return SkillSlot::kMagnet;
        case BuffType::NOCOOL: return SkillSlot::kNoCooldown;
        case BuffType::POWER: return SkillSlot::kPowerShot;
        default: return 0;
    }
}

void ShowOnActors(BuffType type, bool on) {
    const auto pet = PetManager::instance->CurrentPetController();
    const auto guide = GamePlaySystem::instance->GuideComponent;
    // The pet and the guide can both be absent, as when buffs are cleared before a stage is built;
    // the buff then has nothing to show on.
    if (type == BuffType::SIZEUP && pet) pet->SetBig(on);
    if (type == BuffType::POWER && guide) guide->GuidelinePowerEnable(on);
}

/// The skill whose first level a buff brings along.
const char* SubSkillOf(BuffType type) {
    switch (type) {
        case BuffType::SIZEUP: return "KnockBack";
        case BuffType::MAGNET: return "Magnet";
        case BuffType::POWER: return "PowerShot";
        default: return nullptr;
    }
}

Ref<UIMainGame> Hud() {
    return GUIManager::instance->GetGameUI<UIMainGame>();
}

}  // namespace

void GamePlaySystem::SetBuffSkill(BuffType buffType) {
    // A buff that is already running keeps its slot and starts its time anew. With MAGNET in slot
    // 0 and slot 1 free, another MAGNET goes to 0 and a POWER to 1. When no slot is free, a new
    // type is dropped.
    auto slot = std::ranges::find(arrBuffInfo, buffType, &BuffInfo::Type);
    if (slot == arrBuffInfo.end()) slot = std::ranges::find(arrBuffInfo, BuffType::NONE, &BuffInfo::Type);
    if (slot != arrBuffInfo.end()) AddBuffSkill(static_cast<int>(slot - arrBuffInfo.begin()), buffType);
}

void GamePlaySystem::AddBuffSkill(int slot, BuffType buffType) {
    SKillParameters parameters;
    // This comes before the duration is read from the same parameters below.
    SkillManager::instance->UseBuffSkill(SkillSlotOf(buffType), parameters);
    if (buffType == BuffType::NOCOOL) SkillManager::instance->RewindEverySlot();
    ShowOnActors(buffType, true);
    arrBuffInfo.at(slot).Type = buffType;
    arrBuffInfo.at(slot).BuffDelayTime = parameters.BuffSkillDelaySec;
    if (Hud()) Hud()->SetBuffIcon(slot, buffType);
}

void GamePlaySystem::RemoveBuffSkill(int slot) {
    if (Hud()) Hud()->ReleaseBuffIcon(slot);
    // Empties the whole slot, blink state included, and keeps the old type for the undoing below.
    // For an empty slot only the icon call has work to do.
    const BuffType type = std::exchange(arrBuffInfo.at(slot), {}).Type;
    ShowOnActors(type, false);
    if (const char* subSkill = SubSkillOf(type)) {
        SkillManager::instance->RemoveSubSkillParameters(
            SkillDataSettings::instance->DicMainSkillData[subSkill].DicMainSkillParameters[1]);
    }
}

void GamePlaySystem::RemoveAllBuffs() {
    for (size_t slot = 0; slot < arrBuffInfo.size(); ++slot) RemoveBuffSkill(static_cast<int>(slot));
}

void GamePlaySystem::UpdateBuffs() {
    for (int slot = 0; slot < static_cast<int>(arrBuffInfo.size()); ++slot) {
        BuffInfo& buff = arrBuffInfo[slot];
        if (buff.Type == BuffType::NONE) continue;
        buff.BuffDelayTime -= Clock::Delta();
        // The blink time grows only once 5 seconds or less remain. With frames of 0.04 seconds it
        // reaches 0.16 in the fourth, passes 0.15 and flips the icon.
        if (buff.BuffDelayTime <= kWarningSeconds && (buff.BuffBlinkTime += Clock::Delta()) > kBlinkSeconds) {
            buff.BuffBlinkTime = 0;
            buff.BuffBlink = !buff.BuffBlink;
            if (Hud()) Hud()->UpdateBuffIcon(slot, buff.BuffBlink);
        }
        // Removal stays last, since it empties the slot that buff refers to.
        if (buff.BuffDelayTime <= 0) RemoveBuffSkill(slot);
    }
}
