/*
 * Offers the stage to other code through StageLinks: where the batter and the pet are, and what a
 * picked-up drop or bonus time does to the run.
 */
#include "stagerun/bat_player_controller.h"
#include "stagerun/game_play_system.h"
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"

void GamePlaySystem::OnAttach() {
    Singleton::OnAttach();
    StageLinks::SetStage(this);
}

std::optional<Vec3> GamePlaySystem::BatterPosition() {
    if (!PlayerManager::instance || !PlayerManager::instance->CurrentPlayerController()) return {};
    return PlayerManager::instance->CurrentPlayerController()->GetPlayerPos();
}

std::optional<Vec3> GamePlaySystem::PetPosition() {
    // Without a pet, as in the arcade, the batter's position stands in; the result is empty only
    // when there is neither.
    if (!PetManager::instance || !PetManager::instance->CurrentPetController()) return BatterPosition();
    return PetManager::instance->CurrentPetController()->Position();
}

void GamePlaySystem::GrantDrop(DropType drop) {
    switch (drop) {
        case DropType::MUSHROOM: return SetBuffSkill(BuffType::SIZEUP);
        case DropType::MAGNET: return SetBuffSkill(BuffType::MAGNET);
        case DropType::NOCOOL: return SetBuffSkill(BuffType::NOCOOL);
        case DropType::POWER: return SetBuffSkill(BuffType::POWER);
        // Takes effect at once and needs no buff slot, unlike the four above.
        case DropType::REFRESH:
            if (SkillManager::instance) SkillManager::instance->RewindEverySlot();
            return;
        default: return;
    }
}

void GamePlaySystem::GrantSeconds(float seconds) {
    // playGameSec counts upwards, so taking 10 off it adds 10 seconds to what ResultScoreCalculate
    // finds spared, worth 250 points. It may fall below zero.
    playGameSec -= seconds;
}
