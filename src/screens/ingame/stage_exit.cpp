/*
 * Takes a run down and leads back to the menus. EndRun raises the game event first and the scene
 * event second, and opens no screen itself; OpenLobby and ReopenChoice do that.
 */
#include "screens/ingame/stage_exit.h"

#include "data/state/client_data_settings.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_lobby.h"
#include "stagerun/stage_manager.h"

void StageExit::EndRun() {
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::None);
    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
}

void StageExit::AbandonDungeon() {
    // Leaving any other stage keeps the saved dungeon run.
    if (!StageID::IsDungeon(StageManager::instance->selectedStage)) return;
    ClientDataSettings::SetCurrentDungeonID(0);
    ClientDataSettings::SetCurrentDungeonWave(0);
}

void StageExit::OpenLobby() {
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainScene);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainLobby);
}

void StageExit::ReopenChoice() {
    GUIManager& gui = *GUIManager::instance;
    const int stage = StageManager::instance->selectedStage;
    // Stages below kFirstEmergency return to the stage and level choice; the others go by way of
    // the lobby.
    if (stage < StageID::kFirstEmergency) {
        for (auto screen : {GUIPrefabName::UIMainScene, GUIPrefabName::UISelectStage, GUIPrefabName::UISelectLevel})
            gui.OpenGameUI(screen);
        return;
    }
    // Opened first, because the dungeon branch looks the lobby up and presses its underground
    // button for the player.
    OpenLobby();
    if (!StageID::IsDungeon(stage)) {
        gui.OpenGameUI(GUIPrefabName::UIEmergencyPopup);
    } else if (const auto lobby = gui.GetGameUI<UIMainLobby>()) {
        lobby->OnUndergroundClick();
    }
}
