#include "screens/startup/dialogue_screen.h"

#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widget_tween.h"
#include "presentation/audio/sound_manager.h"

namespace {

constexpr float kFoldedWidth = 150;
constexpr float kOpenWidth = 876;
constexpr float kUnfoldSeconds = 0.15f;

}  // namespace

void DialogueScreen::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnSkip);
}

void DialogueScreen::Initialize() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &DialogueScreen::OnSceneEventChanged});
    HideBalloons();
    GetPart("SkipButton")->SetActive(false);
}

void DialogueScreen::Dispose() {
    typeSound.Release();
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
    typeSound.Release();
    for (const std::string& side : {std::string("Hero"), enemyPrefix_}) GetPart(side + "Sprite")->SetActive(false);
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
    const std::string side = line.enemy ? enemyPrefix_ : "Hero";
    const Ref<Label> label = GetLabel(side + "Label");
    const Ref<Typewriter> typewriter = label->GetComponent<Typewriter>();
    PlaySound("typewriter_woosh");
    GetPart("SkipButton")->SetActive(true);
    GetSprite(side + "Sprite")->SetSprite(line.portrait);
    GetSprite(side + "Sprite")->SetActive(true);
    label->SetActive(false);
    label->SetText(line.text);
    TweenWidth::Begin(GetPart(side + "BalloonSprite"), kUnfoldSeconds, kOpenWidth)
        .From(kFoldedWidth)
        .SetEase(Ease::OutQuad);
    co_await Hold(kUnfoldSeconds);

    typewriter->charsPerSecond = line.speed;
    label->SetActive(true);
    if (line.speed >= kTypingSpeed) typeSound = SoundManager::instance->PlaySound("typewriter_hit", true);
    co_await Until([typewriter] { return !typewriter->IsTyping(); });
    typeSound.Release();
    co_await Hold(line.pauseSeconds);
    HideBalloons();
}
