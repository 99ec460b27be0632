#pragma once

#include "screens/startup/dialogue_screen.h"

/// The dialogue around the king's descent. It plays in three stretches: from its opening, after the batter's alarm,
/// and once the king has landed.
class UIAirborneCinema : public DialogueScreen {
public:
    void Initialize() override;
    /// Before the king has landed it only ends the talk and lets him come; he then starts the fight.
    void OnSkip() override;

    void HeroWaitMessage();
    void StartMessage();

private:
    Routine Opening();
    Routine Wondering();
    Routine Audience();

    bool kingLanded_ = false;
};
