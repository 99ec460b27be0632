#pragma once

#include "presentation/ui/game_ui_base.h"

class SpeechBalloon;
class TutorialStageEventComponent;

/// The dialogue of the tutorial stage: four lines from the bus, tapped away one by one, and much later the brain
/// zombie's close-up, which runs on timers. In between it stays open with nothing showing.
class UITutorialCinema : public GameUIBase {
public:
    enum class TutorialCinemaState {
        TutorialWait,
        TutorialMessage0,
        TutorialMessage1,
        TutorialMessage2,
        TutorialStartGame,
        TutorialBrain,
        TutorialBrain2,
        TutorialBrain3,
        TutorialEnd,
    };

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void Initialize() override;
    void Dispose() override {}
    void OnFrame() override;

    /// The next line comes after that many seconds.
    void MessageStart(float time) { messageDelaySec = time; }
    void OnSkipClick();
    /// Leaves the dialogue out and starts the stage.
    void OnSkip();
    /// Fades in from black, from the next frame on.
    void InActivateUI();
    /// Closes it if it is open, and gives up the camera and the controls where they are.
    void BreakOff();
    void RestartTutorial();

    Ref<TutorialStageEventComponent> currentStageEvenet;
    TutorialCinemaState tutorialCinemaState{};

private:
    void FadeIn();
    void NextMessage();
    void BalloonEnable(bool enemy, int textId, std::string_view portrait, bool isSkippable);
    void OnMessageStart();
    void HideSpeakers();
    void HandOverToStage();
    void EndBrainScene();

    /// The two sides' balloons, which type their lines.
    Ref<SpeechBalloon> heroTypewriter, enemyTypewriter;
    /// 0 while it waits for a tap or a cue.
    float messageDelaySec = 0;
    /// The present line is the enemy's.
    bool enemyState = false;
    /// The present line may be tapped away.
    bool isSkip = false;
};
