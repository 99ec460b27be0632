/*
 * Stores the present and previous reasons for the scene and the main game, and raises the matching
 * event on each call of a setter. Without a cut scene it also starts the sequence itself, from its
 * first frame.
 */
#include "data/main_root.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(MainRoot);

void MainRoot::Describe(Schema& schema) {
    DESCRIBE_FIELDS(CutScene);
}

void MainRoot::OnFrame() {
    if (CutScene || initializeGame || MainSceneEventReason != SceneReason::None) return;
    // Keeps this to a single raise, even if the reason goes back to None later.
    initializeGame = true;
    OnActiveSceneEventChanged(SceneReason::DataLoadingScene);
}

void MainRoot::OnActiveSceneEventChanged(SceneReason reason) {
    // Both fields change before the raise, so a listener that asks CurrentScene gets the new
    // reason. Raising the same reason twice makes the previous one equal to it.
    PrevMainSceneEventReason = std::exchange(MainSceneEventReason, reason);
    ActiveSceneEventChanged(reason);
}

void MainRoot::OnActiveMainGameEventChanged(GameReason reason) {
    PrevMainGameEventReason = std::exchange(MainGameEventReason, reason);
    ActiveMainGameEventChanged(reason);
}

SceneReason MainRoot::CurrentScene() {
    return instance ? instance->MainSceneEventReason : SceneReason::None;
}

GameReason MainRoot::CurrentGame() {
    return instance ? instance->MainGameEventReason : GameReason::None;
}

std::string_view ToString(SceneReason reason) {
    constexpr std::string_view kNames[] = {
        "None",           "StartMenuLoadingScene", "PatchProcessScene",    "DataLoadingScene",    "StartMenuScene",
        "MainLobbyScene", "MainGameTerrainScene",  "MainGameLoadingScene", "MainGameCinemaScene", "MainGameScene",
        "PauseGameScene"};
    // The value is the index, so the names must stay in the enum's order: MainLobbyScene is 5 and
    // finds the sixth name.
    return kNames[static_cast<int>(reason)];
}

std::string_view ToString(GameReason reason) {
    constexpr std::string_view kNames[] = {"None",    "PauseGame", "StartWait", "StartGame",
                                           "EndWait", "StartWave", "Success",   "Failed"};
    return kNames[static_cast<int>(reason)];
}
