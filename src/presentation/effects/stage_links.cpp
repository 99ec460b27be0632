#include "presentation/effects/stage_links.h"

#include "presentation/ui/gui_manager.h"
#include "stagerun/bat_player_controller.h"
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"

Ref<UIMainGame> StageLinks::Hud() {
    return GUIManager::instance ? GUIManager::instance->GetGameUI<UIMainGame>() : nullptr;
}

std::optional<Vec3> StageLinks::BatterPosition() {
    if (!PlayerManager::instance || !PlayerManager::instance->CurrentPlayerController()) return {};
    return PlayerManager::instance->CurrentPlayerController()->GetPlayerPos();
}

std::optional<Vec3> StageLinks::PetPosition() {
    if (!PetManager::instance || !PetManager::instance->CurrentPetController()) return BatterPosition();
    return PetManager::instance->CurrentPetController()->Position();
}
