#pragma once

#include "screens/startup/dialogue_screen.h"

/// The doctor's taunt before the fight with Nunu, and the team's answer.
class UINunuCinema : public DialogueScreen {
public:
    void Initialize() override;
    void OnSkip() override;

private:
    Routine Scene();
};
