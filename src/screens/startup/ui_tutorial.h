#pragma once

#include "presentation/ui/game_ui_base.h"

class SpeechBalloon;

/// Leads a new player through the first stage and the lobby. It lies over every other screen from the story button
/// to the last message, and is a machine of steps: ui_tutorial.cpp has the way from each step to the next, and
/// ui_tutorial_steps.cpp what a step shows, says and does when it is tapped. A step that waits for a tap has a widget
/// of its own name, which covers the real control.
class UITutorial : public GameUIBase {
public:
    enum class TutorialScene {
        TUTORIAL_END = -1,
        TUTORIAL_NONE,
        TUTORIAL_START,
        TUTORIAL_LOBBY_PLAY,
        TUTORIAL_MAP_PLAY,
        TUTORIAL_STAGE1_SELECT,
        TUTORIAL_STAGE1_PLAY,
        TUTORIAL_STAGE,
        TUTORIAL_BALL,
        TUTORIAL_SWING,
        TUTORIAL_SPAWN_Z,
        TUTORIAL_SIREN_EXPLAIN,
        TUTORIAL_SIREN,
        TUTORIAL_SPAWN_BOX,
        TUTORIAL_TNT_EXPLAIN,
        TUTORIAL_TNT,
        TUTORIAL_TNT_LINE,
        TUTORIAL_TNT_USE,
        TUTORIAL_SPAWN_Z2,
        TUTORIAL_SUPPLY_EXPLAIN,
        TUTORIAL_SUPPLY,
        TUTORIAL_SUPPLY_USE,
        TUTORIAL_SPAWN_Z3,
        TUTORIAL_LUMO_EXPLAIN,
        TUTORIAL_LUMO,
        TUTORIAL_LUMO_USE,
        TUTORIAL_BRAIN,
        TUTORIAL_RESULT_WAIT,
        TUTORIAL_RESULT,
        TUTORIAL_LOBBY,
        TUTORIAL_LUCKYSPIN_EXPLAIN,
        TUTORIAL_LUCKYSPIN,
        TUTORIAL_LUCKYSPIN_END,
        TUTORIAL_BACK,
        TUTORIAL_NEWBALL_EXPLAIN,
        TUTORIAL_NEWBALL,
        TUTORIAL_CLEAR,
    };

    enum class TutorialMessage {
        TUTORIAL_MESSAGE_END = -1,
        TUTORIAL_MESSAGE_NONE,
        TUTORIAL_MESSAGE_LOBBY_1,
        TUTORIAL_MESSAGE_LOBBY_2,
        TUTORIAL_MESSAGE_LOBBY_3,
        TUTORIAL_MESSAGE_LOBBY_4,
        TUTORIAL_MESSAGE_LOBBY_5,
        TUTORIAL_MESSAGE_LOBBY_6,
        TUTORIAL_MESSAGE_LOBBY_7,
        TUTORIAL_MESSAGE_LOBBY_END,
        TUTORIAL_MESSAGE_SIREN,
        TUTORIAL_MESSAGE_SIREN_END,
        TUTORIAL_MESSAGE_TNT,
        TUTORIAL_MESSAGE_TNT_END,
        TUTORIAL_MESSAGE_SUPPLY,
        TUTORIAL_MESSAGE_SUPPLY_END,
        TUTORIAL_MESSAGE_LUMO,
        TUTORIAL_MESSAGE_LUMO_END,
        TUTORIAL_MESSAGE_LUCKYSPIN,
        TUTORIAL_MESSAGE_LUCKYSPIN_END,
        TUTORIAL_MESSAGE_NEWBALL,
        TUTORIAL_MESSAGE_NEWBALL_END,
        TUTORIAL_MESSAGE_CLEAR,
        TUTORIAL_MESSAGE_CLEAR_END,
    };

    /// The screen while it is open, else nothing.
    static Ref<UITutorial> Running();

    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}
    void OnFrame() override;

    /// Goes on to the next step. Here and below, a delay stands still in any pause but the tutorial's own.
    void NextTutorial();
    void SetNextTutorial(float delay);
    /// As `SetNextTutorial`, but on a single timer that no pause stops.
    void TutorialDelay(float delay) { tutorialDelaySec = delay; }
    /// While the collider is on, neither taps nor keys reach the game.
    void SetTutorialCollider(bool isEnable, float delay);
    bool BlocksInput();
    void SetBlackWindow(bool isEnable, float delay);
    /// Holds the game, with its music playing on.
    void PauseTutorial(bool isPause);
    /// Goes on if the step was waiting for the zombies that are dead by now.
    void OnZombieDeath();
    /// Back to the start of the stage, which the caller has loaded again.
    void RestartTutorial();
    /// Ends it for good.
    void StopTutorial();
    /// How many of the stage's six lessons are done.
    int GetTutorialMissionCount() const;

    void OnTutorialEventClick();
    void OnSkipClick();
    void OnTutorialGoShop();

    TutorialScene eTutorialScene{};
    TutorialMessage eTutorialMessage{};

private:
    void Delay(float seconds, Callback action);
    Routine WaitUnpaused(float seconds, Callback action);
    void SetTutorialEvent(float delay);

    void StartTutorialEvent(TutorialScene eScene);
    void CloseAllEvent();
    /// Nothing for a step that waits for no tap.
    Ref<Widget> StepWidget(TutorialScene step) const;
    /// A step's target is on show.
    bool ShowsATarget();
    void ReleaseGroup(int group);
    void Explain(TutorialMessage first);
    void ExplainSkill(TutorialMessage first);
    void NextMessage();
    /// Opens the balloon on a message; with `isSkippable`, a tap once it is typed goes on to the next.
    void BalloonEnable(const std::string& strMessage, std::string_view messageSprite, bool isSkippable);
    void BalloonDisable();
    void HideDots();
    void UpdateDots();
    void HandBackControls();
    void OnSwing();
    /// Points at the swing while zombies have stood at the bus for a while in the player's own play.
    void UpdateBusHint();

    /// The message balloon, which types its text.
    Ref<SpeechBalloon> tutorialTypewriter;
    bool tutorialPause = false;
    /// The present message may be tapped away.
    bool tutorialSkip = false;
    /// Seconds until a message whose typing was cut short can be tapped away.
    float skipDelay = 0;
    float tutorialDelaySec = 0;
    float dotDelaySec = 0;
    int dotIndex = 1;
    int dotloop = 0;
    /// Seconds that zombies have stood at the bus.
    float besiegedSeconds_ = 0;
};
