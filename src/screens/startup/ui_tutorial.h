#pragma once

#include "presentation/ui/game_ui_base.h"

/// Leads a new player through the first stage and the lobby.
class UITutorial : public GameUIBase {
public:
    enum class TutorialScene {
        TUTORIAL_BALL = 7,
        TUTORIAL_SWING = 8,
        TUTORIAL_TNT_USE = 16,
        TUTORIAL_SUPPLY_USE = 20,
        TUTORIAL_LUMO_USE = 24,
        TUTORIAL_RESULT_WAIT = 26,
    };

    void NextTutorial();
    void RestartTutorial();
    void StopTutorial();
    void SetTutorialCollider(bool isEnable, float delay);

    TutorialScene eTutorialScene{};
};
