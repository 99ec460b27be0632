/*
 * Plays one cut-scene routine at a time. A derived screen hands its scene to Play, and each line
 * passes through Say to Speak, which picks a balloon, waits for the typing, holds the line and
 * hides both balloons again. The scene sets how long a line stays through nextMessageDelaySec.
 */
#include "screens/startup/dialogue_screen.h"

#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "screens/startup/speech_balloon.h"

void DialogueScreen::Describe(Schema& schema) {
    DESCRIBE_FIELDS(heroTypewriter, enemyTypewriter);
    DESCRIBE_METHOD(OnSkip);
}

void DialogueScreen::Initialize() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &DialogueScreen::OnSceneEventChanged});
    HideBalloons();
    GetPart("SkipButton")->SetActive(false);
    nextMessageDelaySec = 0;
}

void DialogueScreen::OnSceneEventChanged(SceneReason reason) {
    if (reason == SceneReason::MainLobbyScene && IsActive()) CloseSelf();
}

std::string_view DialogueScreen::SpriteName(MessageSprite portrait) {
    // Indexed by the enum's value, so the names must keep the order of MessageSprite: jj is 2 and
    // takes the third name.
    static constexpr std::string_view kNames[] = {"mike_01", "mike_02", "jj",   "rook",  "saru",
                                                  "jack",    "yang",    "dr_Z", "big_Z", "king_z"};
    return kNames[static_cast<size_t>(portrait)];
}

DialogueScreen::MessageSprite DialogueScreen::HeroPortrait() {
    const std::string id = ClientDataSettings::CurrentPlayerID();
    // An id that begins with neither prefix gets mike_01.
    return id.starts_with("CHA_2")   ? MessageSprite::jj
           : id.starts_with("CHA_3") ? MessageSprite::rook
                                     : MessageSprite::mike_01;
}

void DialogueScreen::Play(Routine scene) {
    // A scene stopped in the middle of a line does not reach its own HideBalloons, so the balloons
    // are hidden here.
    StopAllRoutines();
    HideBalloons();
    StartRoutine(std::move(scene));
}

void DialogueScreen::HideBalloons() {
    heroTypewriter->SetActive(false);
    enemyTypewriter->SetActive(false);
}

Routine DialogueScreen::Hold(float seconds) {
    // The pause is tested too, so that a hold whose time is up does not let the scene go on until
    // play resumes. Without a pause, 0 seconds returns at once.
    while (seconds > 0 || MainRoot::IsPaused()) {
        co_await NextFrame();
        if (!MainRoot::IsPaused()) seconds -= Clock::Delta();
    }
}

Routine DialogueScreen::Say(bool enemy, MessageSprite portrait, std::string text, float speed) {
    return Speak({enemy, portrait, std::move(text), speed});
}

Routine DialogueScreen::Speak(Line line) {
    const Ref<SpeechBalloon> balloon = line.enemy ? enemyTypewriter : heroTypewriter;
    // Initialize hides the button, so it first appears with the first line.
    GetPart("SkipButton")->SetActive(true);
    balloon->SetCharsPerSecond(line.speed);
    balloon->Say(line.text, SpriteName(line.portrait), false);
    co_await Until([balloon] { return !balloon->IsTyping(); });
    // The delay is read once typing has ended, so the value at that moment counts.
    co_await Hold(nextMessageDelaySec);
    HideBalloons();
}
