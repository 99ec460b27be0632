/*
 * Takes a line through three stages: Say resets the parts and widens the balloon, OnMessageStart
 * begins the typing and its sound once that tween ends, and OnMessageEnd stops the sound and shows
 * the marker. `opening_` covers the first stage, when the typewriter has not started yet.
 */
#include "screens/startup/speech_balloon.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widget_tween.h"
#include "presentation/audio/sound_manager.h"

REGISTER_COMPONENT(SpeechBalloon);

namespace {

constexpr float kShutWidth = 150, kOpenWidth = 876, kOpenSeconds = 0.15f;
constexpr float kCharsPerSecond = 25;
/// A slower line is typed in silence.
constexpr float kSlowestAudiblePace = 5;

}  // namespace

void SpeechBalloon::Describe(Schema& schema) {
    DESCRIBE_FIELDS(portrait, balloon, typewriter, marker);
}

void SpeechBalloon::OnDisable() {
    typeSound.Release();
    opening_ = false;
}

void SpeechBalloon::Say(const std::string& text, std::string_view portraitName, bool invitesTap) {
    // A new line may cut off one that is still being typed, and its sound with it.
    typeSound.Release();
    SoundManager::instance->PlaySound("typewriter_woosh");
    SetActive(true);
    invitesTap_ = invitesTap;
    opening_ = true;
    portrait->SetSprite(portraitName);
    marker->SetActive(false);
    typewriter->SetActive(false);
    typewriter->GetComponent<Label>()->SetText(text);
    TweenWidth::Begin(balloon, kOpenSeconds, kOpenWidth)
        .From(kShutWidth)
        .SetEase(Ease::OutQuad)
        .OnFinished({this, &SpeechBalloon::OnMessageStart});
}

bool SpeechBalloon::IsTyping() const {
    return opening_ || typewriter->IsTyping();
}

void SpeechBalloon::FinishTyping() {
    if (!opening_) typewriter->Finish();
}

void SpeechBalloon::SetCharsPerSecond(float pace) {
    typewriter->charsPerSecond = pace;
}

void SpeechBalloon::OnMessageStart() {
    opening_ = false;
    // The pace is looked at once, here, so a slow line must have its pace set before the balloon
    // is open.
    if (typewriter->charsPerSecond >= kSlowestAudiblePace)
        typeSound = SoundManager::instance->PlaySound("typewriter_hit", true);
    // This runs for every line on the same typewriter; without the removal, OnMessageEnd would be
    // called once more with each line.
    typewriter->Finished.Remove({this, &SpeechBalloon::OnMessageEnd});
    typewriter->Finished.Add({this, &SpeechBalloon::OnMessageEnd});
    typewriter->SetActive(true);
    Opened();
}

void SpeechBalloon::OnMessageEnd() {
    typeSound.Release();
    marker->SetActive(invitesTap_);
    typewriter->charsPerSecond = kCharsPerSecond;
}
