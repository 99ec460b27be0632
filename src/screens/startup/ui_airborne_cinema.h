#pragma once

#include "screens/startup/dialogue_screen.h"

/// The dialogue around the king's descent. It plays in three stretches: from its opening, after the batter's alarm,
/// and once the king has landed.
class UIAirborneCinema : public DialogueScreen {
public:
    /// The step that the dialogue comes to next. The opening goes through EnemyStartDialog and HeroMessage0 and then
    /// waits at EnemyWait; the alarm's line is HeroMessage1; the king's landing runs EnemyMessage0 to EnemyEndDialog.
    enum class EnemyCinemaState {
        EnemyWait,
        EnemyStartDialog,
        EnemyEndDialog,
        EnemyDialogShake,
        HeroMessage0,
        HeroMessage1,
        EnemyMessage0,
        EnemyMessage1,
        EnemyMessage2,
        EnemySmile,
        EnemySmileDisable,
    };

    void Initialize() override;
    /// Before the king has landed it only ends the talk and lets him come; he then starts the fight.
    void OnSkip() override;

    void HeroWaitMessage();
    void StartMessage();

    EnemyCinemaState enemyCinemaState{};

private:
    Routine Opening();
    Routine Wondering();
    Routine Audience();
    /// A line on the side that `enemyState` names.
    Routine EnemyBalloon(std::string text, MessageSprite portrait, float speed = kTypingSpeed);
    void EndDialog();

    /// The present line is the king's.
    bool enemyState = false;
    bool kingLanded_ = false;
};
