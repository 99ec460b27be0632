#pragma once

#include "engine/scene/component.h"

/// The hub through which the whole game is sequenced. It holds the present scene reason and main-game reason and
/// announces each change; the managers and actors decide what to do about it.
class MainRoot : public Singleton<MainRoot> {
public:
    enum class SceneEventChangeReason {
        None,
        StartMenuLoadingScene,
        PatchProcessScene,
        DataLoadingScene,
        StartMenuScene,
        MainLobbyScene,
        MainGameTerrainScene,
        MainGameLoadingScene,
        MainGameCinemaScene,
        MainGameScene,
        PauseGameScene,
    };
    enum class MainGameEventChangeReason { None, PauseGame, StartWait, StartGame, EndWait, StartWave, Success, Failed };
    /// What hears a change: `{this, &Class::Handler}` with a handler that takes the new reason. The sender is always
    /// the hub, so it is not passed.
    using SceneEventHandler = Event<SceneEventChangeReason>::Listener;
    using MainGameEventHandler = Event<MainGameEventChangeReason>::Listener;

    void Describe(Schema& schema) override;
    void OnFrame() override;

    /// Both setters raise their event even if the reason is unchanged, and may be called from inside a raise.
    void OnActiveSceneEventChanged(SceneEventChangeReason reason);
    void OnActiveMainGameEventChanged(MainGameEventChangeReason reason);

    /// The present reasons; `None` while there is no hub.
    static SceneEventChangeReason CurrentScene();
    static MainGameEventChangeReason CurrentGame();
    static bool IsPaused() { return CurrentGame() == MainGameEventChangeReason::PauseGame; }

    SceneEventChangeReason MainSceneEventReason{};
    SceneEventChangeReason PrevMainSceneEventReason{};
    MainGameEventChangeReason MainGameEventReason{};
    /// Raising this again is how a pause is resumed.
    MainGameEventChangeReason PrevMainGameEventReason{};
    /// Start-up goes through the logo and start-loading screens, which raise the first reasons.
    bool CutScene = false;

    /// Subscribe with `Add({this, &Class::Handler})`; a destroyed subscriber drops out by itself.
    Event<SceneEventChangeReason> ActiveSceneEventChanged;
    Event<MainGameEventChangeReason> ActiveMainGameEventChanged;

private:
    bool initializeGame = false;
};

using SceneReason = MainRoot::SceneEventChangeReason;
using GameReason = MainRoot::MainGameEventChangeReason;

std::string_view ToString(SceneReason reason);
std::string_view ToString(GameReason reason);
