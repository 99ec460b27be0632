#pragma once

#include <string>

#include "presentation/ui/game_ui_base.h"
#include "stagerun/main_root.h"

class SpeechBalloon;

/// The base of the cut-scenes: two speech balloons with portraits (GUI/Kit/Dialogue), whose lines are typed out. A
/// scene is a routine of `Say`s. It waits during a pause, and closes if the stage is left.
class DialogueScreen : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    /// An override calls this first.
    void Initialize() override;
    void Dispose() override {}

    /// The skip button.
    virtual void OnSkip() = 0;

protected:
    static constexpr float kTypingSpeed = 25;

    struct Line {
        bool enemy = false;
        std::string portrait;
        std::string text;
        /// How long it stays once it is typed.
        float pauseSeconds = 2;
        /// In characters a second.
        float speed = kTypingSpeed;
    };

    static std::string HeroPortrait();
    /// Ends the scene that is playing, and plays this one.
    void Play(Routine scene);
    /// Seconds that a pause does not count towards.
    Routine Hold(float seconds);
    Routine Say(bool enemy, const std::string& portrait, const std::string& text, float pauseSeconds = 2,
                float speed = kTypingSpeed);

private:
    Routine Speak(Line line);
    void HideBalloons();
    void OnSceneEventChanged(SceneReason reason);

    Ref<SpeechBalloon> hero_, enemy_;
};
