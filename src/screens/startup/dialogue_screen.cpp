#include "screens/startup/dialogue_screen.h"

#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "screens/startup/speech_balloon.h"

void DialogueScreen::Describe(Schema& schema) {
    DESCRIBE_FIELDS(hero_, enemy_);
    DESCRIBE_METHOD(OnSkip);
}

void DialogueScreen::Initialize() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &DialogueScreen::OnSceneEventChanged});
    HideBalloons();
    GetPart("SkipButton")->SetActive(false);
}

void DialogueScreen::OnSceneEventChanged(SceneReason reason) {
    if (reason == SceneReason::MainLobbyScene && IsActive()) CloseSelf();
}

std::string DialogueScreen::HeroPortrait() {
    const std::string id = ClientDataSettings::CurrentPlayerID();
    return id.starts_with("CHA_2") ? "jj" : id.starts_with("CHA_3") ? "rook" : "mike_01";
}

void DialogueScreen::Play(Routine scene) {
    StopAllRoutines();
    HideBalloons();
    StartRoutine(std::move(scene));
}

void DialogueScreen::HideBalloons() {
    hero_->SetActive(false);
    enemy_->SetActive(false);
}

Routine DialogueScreen::Hold(float seconds) {
    while (seconds > 0 || MainRoot::IsPaused()) {
        co_await NextFrame();
        if (!MainRoot::IsPaused()) seconds -= Clock::Delta();
    }
}

Routine DialogueScreen::Say(bool enemy, const std::string& portrait, const std::string& text, float pauseSeconds,
                            float speed) {
    return Speak({enemy, portrait, text, pauseSeconds, speed});
}

Routine DialogueScreen::Speak(Line line) {
    const Ref<SpeechBalloon> balloon = line.enemy ? enemy_ : hero_;
    GetPart("SkipButton")->SetActive(true);
    balloon->SetCharsPerSecond(line.speed);
    balloon->Say(line.text, line.portrait, false);
    co_await Until([balloon] { return !balloon->IsTyping(); });
    co_await Hold(line.pauseSeconds);
    HideBalloons();
}
