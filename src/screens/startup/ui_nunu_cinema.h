#pragma once

#include "screens/startup/dialogue_screen.h"

/// The doctor's taunt before the fight with Nunu, and the team's answer.
class UINunuCinema : public DialogueScreen {
public:
    /// The step that the dialogue comes to next; the scene goes through NunuStartDialog, NunuMessage0, NunuMessage1
    /// and NunuEndDialog, and a skip leaves it at NunuWait.
    enum class NunuCinemaState {
        NunuWait,
        NunuStartDialog,
        NunuEndDialog,
        NunuDialogShake,
        NunuMessage0,
        NunuMessage1,
        NunuMessage2,
        NunuSmile,
        NunuSmileDisable,
    };

    void Initialize() override;
    void OnSkip() override;

    NunuCinemaState nunuCinemaState{};

private:
    Routine Scene();
    /// A line on the side that `nunuState` names.
    Routine NunuBalloon(std::string text, MessageSprite portrait);
    void EndDialog();

    /// The present line is the doctor's.
    bool nunuState = false;
};
