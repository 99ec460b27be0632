#pragma once

#include <string>

#include "data/main_root.h"
#include "presentation/ui/game_ui_base.h"

class SpeechBalloon;

/// The base of the cut-scenes: two speech balloons with portraits (GUI/Kit/Dialogue), whose lines are typed out. A
/// scene is a routine of `Say`s. It waits during a pause, and closes if the stage is left.
class DialogueScreen : public GameUIBase {
public:
    /// The portraits, each shown by the sprite of its name.
    enum class MessageSprite { mike_01, mike_02, jj, rook, saru, jack, yang, dr_Z, big_Z, king_z };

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
        MessageSprite portrait = MessageSprite::mike_01;
        std::string text;
        /// In characters a second.
        float speed = kTypingSpeed;
    };

    static std::string_view SpriteName(MessageSprite portrait);
    /// The present character's face.
    static MessageSprite HeroPortrait();
    /// Ends the scene that is playing, and plays this one.
    void Play(Routine scene);
    /// Seconds that a pause does not count towards.
    Routine Hold(float seconds);
    /// Shows the line on the enemy's side or the hero's, and holds it for `nextMessageDelaySec` once it is typed.
    Routine Say(bool enemy, MessageSprite portrait, std::string text, float speed = kTypingSpeed);

    /// Seconds that the present line stays once it has been typed.
    float nextMessageDelaySec = 0;

private:
    Routine Speak(Line line);
    void HideBalloons();
    void OnSceneEventChanged(SceneReason reason);

    /// The two sides' balloons, which type their lines.
    Ref<SpeechBalloon> heroTypewriter, enemyTypewriter;
};
