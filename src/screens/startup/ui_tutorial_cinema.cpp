/*
 * Plays the tutorial stage's dialogue as a chain of states. NextMessage acts out the present state
 * and moves on to the following one; a tap in OnSkipClick or the countdown in OnFrame calls it.
 * After the fourth line it hands over to the stage, and the chain rests at TutorialBrain until
 * UITutorial calls MessageStart. From there timers carry it through the close-up to EndBrainScene,
 * which gives back the camera and the controls and closes the screen.
 */
#include "screens/startup/ui_tutorial_cinema.h"

#include "data/tables/string_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/widget_tween.h"
#include "screens/startup/speech_balloon.h"
#include "screens/startup/ui_tutorial.h"
#include "stagerun/camera_manager.h"
#include "stagerun/car_controller.h"
#include "stagerun/car_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/guideline_component.h"
#include "stagerun/tutorial_stage_event_component.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(UITutorialCinema);

namespace {

constexpr float kFadeSeconds = 3;
constexpr int kReactions = 3;
// At 10 characters a second, 5 seconds type at most 50 characters; the next step hides the balloon
// even if a longer growl is still being typed.
constexpr float kGrowlCharsPerSecond = 10, kTimedLineSeconds = 5;
constexpr Vec3 kChestHeight{0, 4, 0};
constexpr float kCloseUpSize = 9, kCloseUpSeconds = 1, kPlaySize = 18;

// Takes the first zombie in the list that is not yet destroyed. With none left, the camera steps
// are passed over while the timers run on.
Ref<Object> BrainZombie() {
    // Corpses stay in the list for a while.
    for (const auto& zombie : MonsterManager::instance->MonsterList()) {
        if (zombie && !zombie->destroy) return zombie->GetObject();
    }
    return {};
}

void BlockInput(bool blocked) {
    if (const auto tutorial = UITutorial::Running()) tutorial->SetTutorialCollider(blocked, 0);
}

CarController& Car() {
    return *CarManager::instance->CurrentCar();
}

}  // namespace

void UITutorialCinema::Describe(Schema& schema) {
    DESCRIBE_FIELDS(heroTypewriter, enemyTypewriter);
    DESCRIBE_METHOD(OnSkipClick);
    DESCRIBE_METHOD(OnSkip);
    DESCRIBE_METHOD(InActivateUI);
}

void UITutorialCinema::OnCreate() {
    GameUIBase::OnCreate();
    // HideSpeakers turns the skip button off before each line, and it comes back only once a
    // balloon has opened, so a tap between two lines does nothing.
    for (SpeechBalloon* side : {heroTypewriter, enemyTypewriter})
        side->Opened.Add({this, &UITutorialCinema::OnMessageStart});
}

void UITutorialCinema::Initialize() {
    HideSpeakers();
    GetPart("TutorialWindow")->SetActive(true);
    FadeIn();
}

void UITutorialCinema::FadeIn() {
    TweenAlpha::Begin(GetPart("BlackSprite"), kFadeSeconds, 0).From(1).SetEase(Ease::InQuad);
}

void UITutorialCinema::InActivateUI() {
    After(0, [this] { FadeIn(); });
}

void UITutorialCinema::OnFrame() {
    if (messageDelaySec <= 0 || (messageDelaySec -= Clock::Delta()) > 0) return;
    // Cleared before the call, because NextMessage may start a new countdown, which clearing
    // afterwards would wipe out.
    messageDelaySec = 0;
    NextMessage();
}

void UITutorialCinema::HideSpeakers() {
    SetTouchable("SkipButton", false);
    heroTypewriter->SetActive(false);
    enemyTypewriter->SetActive(false);
}

void UITutorialCinema::NextMessage() {
    using enum TutorialCinemaState;
    HideSpeakers();
    const TutorialCinemaState state = tutorialCinemaState;
    // The state moves on before the present one is acted out, so it names what comes next: while
    // text 2015 shows, it is already TutorialMessage0. TutorialEnd is the last value and stays
    // put.
    if (state != TutorialEnd) tutorialCinemaState = static_cast<TutorialCinemaState>(static_cast<int>(state) + 1);

    switch (state) {
        case TutorialWait: return BalloonEnable(false, 2015, "mike_01", true);
        case TutorialMessage0:
            BalloonEnable(false, 2016, "mike_02", true);
            return Car().EventTrigger("DoorEventTrigger");
        case TutorialMessage1:
            BalloonEnable(false, 2017, "mike_01", true);
            return Car().StartReact(Random::Range(1, kReactions + 1));
        case TutorialMessage2: BalloonEnable(false, 2018, "saru", true); return Car().EventTrigger("DoorEventTrigger");
        case TutorialStartGame: return HandOverToStage();
        case TutorialBrain:
            GetPart("TutorialWindow")->SetActive(true);
            PlaySound("tuto_zombie_growl");
            BalloonEnable(true, 2019, "brain_z", false);
            enemyTypewriter->SetCharsPerSecond(kGrowlCharsPerSecond);
            return MessageStart(kTimedLineSeconds);
        case TutorialBrain2:
            if (const auto guide = GamePlaySystem::instance->GuideComponent) guide->RemoveGuideLine();
            if (const auto zombie = BrainZombie()) {
                // Depth is dropped and the chest height added: a zombie at (30, 2, 5) puts the
                // camera's aim at (30, 6, 0).
                CameraManager::instance->SetCamera(Vec3(Vec2(zombie->Position()), 0) + kChestHeight, kCloseUpSize,
                                                   kCloseUpSeconds);
            }
            // Waits as long as the camera takes to move, so that following starts from the
            // finished close-up.
            return MessageStart(kCloseUpSeconds);
        case TutorialBrain3:
            if (const auto zombie = BrainZombie()) CameraManager::instance->SetFollow(zombie, kChestHeight);
            BalloonEnable(false, 2020, "mike_01", false);
            return MessageStart(kTimedLineSeconds);
        case TutorialEnd: return EndBrainScene();
    }
}

// Hides only the window. The screen itself stays open, so that OnFrame can later count down to the
// brain scene.
void UITutorialCinema::HandOverToStage() {
    Car().EventCar = false;
    Car().StopEvent();
    Car().EventTrigger("RunTrigger");
    BlockInput(true);
    GetPart("TutorialWindow")->SetActive(false);
    currentStageEvenet->MovingCameraScene();
}

void UITutorialCinema::EndBrainScene() {
    // The follow has to be released before the camera is placed, or it could pull the camera away
    // again.
    BreakOff();
    const Vec3 origin = CameraManager::instance->OriginalPosition();
    Camera::Main()->SetPosition({GamePlaySystem::instance->TargetCameraPosition(), origin.y, origin.z});
    Camera::Main()->size = kPlaySize;
}

void UITutorialCinema::BreakOff() {
    if (!IsActive()) return;
    BlockInput(false);
    CameraManager::instance->ReleaseFollow();
    CloseSelf();
}

void UITutorialCinema::BalloonEnable(bool enemy, int textId, std::string_view portrait, bool isSkippable) {
    enemyState = enemy;
    isSkip = isSkippable;
    (enemy ? enemyTypewriter : heroTypewriter)
        ->Say(StringDataSettings::instance->GetString(textId), portrait, isSkippable);
}

void UITutorialCinema::OnMessageStart() {
    SetTouchable("SkipButton", true);
}

// The first tap on a line that is still typing completes it, and the next one goes on. Timed lines
// have isSkip off and ignore taps.
void UITutorialCinema::OnSkipClick() {
    if (!isSkip) return;
    SpeechBalloon& side = *(enemyState ? enemyTypewriter : heroTypewriter);
    if (side.IsTyping()) return side.FinishTyping();
    isSkip = false;
    NextMessage();
}

void UITutorialCinema::OnSkip() {
    MonsterManager::instance->OnZombieBossSmileDisable();
    GamePlaySystem::instance->StartGame(1);
    CloseSelf();
}

// Only rewinds the chain. With the countdown at 0 and isSkip off, the first line waits for a call
// to MessageStart.
void UITutorialCinema::RestartTutorial() {
    HideSpeakers();
    tutorialCinemaState = TutorialCinemaState::TutorialWait;
    messageDelaySec = 0;
    enemyState = isSkip = false;
}
