#pragma once

#include <string>

#include "engine/scene/component.h"
#include "presentation/audio/sound_context.h"

class Sprite;
class Typewriter;

/// One speaker's side of a dialogue (GUI/Kit/Speech): a portrait, and a balloon that springs open and types its line.
/// The typing sound ends with the line, and whenever the balloon is hidden.
class SpeechBalloon : public Component {
public:
    void Describe(Schema& schema) override;
    void OnDisable() override;

    /// Shows the speaker. With `invitesTap`, a marker appears once the line has been typed.
    void Say(const std::string& text, std::string_view portraitName, bool invitesTap);
    /// It has not sprung open yet, so there is nothing to read.
    bool IsOpening() const { return opening_; }
    bool IsTyping() const;
    void FinishTyping();
    /// For the present line; the next is typed at the usual pace again.
    void SetCharsPerSecond(float pace);

    /// The balloon is open and the typing begins.
    Event<> Opened;

private:
    void OnMessageStart();
    void OnMessageEnd();

    Ref<Sprite> portrait, balloon;
    Ref<Typewriter> typewriter;
    Ref<Object> marker;
    SoundContext typeSound;
    bool invitesTap_ = false;
    bool opening_ = false;
};
