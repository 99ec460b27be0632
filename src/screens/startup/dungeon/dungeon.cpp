/*
 * Keeps the chosen dungeon in StageManager and moves the view between the basement and the lobby.
 * Selected and SelectedWaves look the choice up afresh at each call, so they follow the last
 * Select. ReturnToBasement ends a run, ClimbToLobby moves the camera up gradually, and LeaveAtOnce
 * closes the dungeon's screens and sets the camera's height directly.
 */
#include "screens/startup/dungeon/dungeon.h"

#include "data/tables/level_design_data_settings.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/gui_object.h"
#include "screens/ingame/stage_exit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "stagerun/camera_manager.h"
#include "stagerun/stage_manager.h"

namespace {

constexpr float kClimbSeconds = 0.8f;

void ShowScenery(const char* name, bool shown) {
    GUIObject::instance->dicGUIObjectList.At(name)->SetActive(shown);
}

void SetCameraHeight(float y) {
    const Ref<Object> camera = Camera::Main()->GetObject();
    camera->SetLocalXY({camera->LocalPosition().x, y});
}

float LobbyHeight() {
    return CameraManager::instance->OriginalPosition().y;
}

}  // namespace

void Dungeon::Select(int stageID) {
    StageManager::instance->selectedStage = StageManager::instance->InfiniteDesignLevelID = stageID;
}

const InfiniteData* Dungeon::Selected() {
    const StageInformation* stage = StageManager::instance->GetStageInfo(StageManager::instance->selectedStage);
    // Null if the stage is unknown, so callers must test the result.
    return stage ? LevelDesignDataSettings::instance->DicInfiniteData.Find(stage->Design().InfiniteDesignID) : nullptr;
}

std::span<const InfiniteWavePatternData> Dungeon::SelectedWaves() {
    const InfiniteData* dungeon = Selected();
    // No dungeon gives an empty span, which a caller can loop over without a test.
    if (!dungeon) return {};
    return dungeon->WaveDesignDataList;
}

bool Dungeon::IsBetweenWaves() {
    return MainRoot::CurrentScene() == SceneReason::MainGameScene;
}

void Dungeon::ReturnToBasement() {
    StageExit::EndRun();
    ShowScenery("BasementObject", true);
    SetCameraHeight(UIMainLobby::kBasementCameraY);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainScene);
}

void Dungeon::ClimbToLobby() {
    // The lobby is shown before the climb and the basement hidden after it, so that both are there
    // while the camera passes.
    ShowScenery("LobbyObject", true);
    // An earlier tween of the camera would compete with the climb.
    Tween::KillOf(Camera::Main());
    Tween::LocalMoveY(Camera::Main(), LobbyHeight(), kClimbSeconds).Easing(LobbyCurve()).OnComplete([] {
        GUIManager::instance->OpenGameUI<UIMainLobby>();
        ShowScenery("BasementObject", false);
    });
}

void Dungeon::LeaveAtOnce() {
    // Ends a run that is under way. This also shows the basement and lowers the camera, which the
    // last two lines undo, so they must come after it.
    if (IsBetweenWaves()) ReturnToBasement();
    GUIManager::instance->CloseGameUI(GUIPrefabName::UIMainDungeonReward);
    GUIManager::instance->CloseGameUI(GUIPrefabName::UIMainDungeon);
    ShowScenery("BasementObject", false);
    SetCameraHeight(LobbyHeight());
}

Curve Dungeon::LobbyCurve() {
    // The curve belongs to the lobby's screen, which must exist when this is called.
    return GUIManager::instance->GetGameUI<UIMainLobby>()->animCurve;
}
