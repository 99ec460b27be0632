#pragma once

#include "presentation/ui/game_ui_base.h"

/// The pause menu: the two volumes, and the ways back into the stage or out of it.
class UIMainMenu : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}

    void OnBGMChange(float volume);
    void OnSFXChange(float volume);
    void OnSFXChangeRelease() { PlaySound("button"); }
    void OnPlay();
    void OnRestart();
    /// During the tutorial it only asks whether to stop that.
    void OnQuit();

private:
    void StopTutorial();
    void QuitToLobby();
    void OnClose();
};
