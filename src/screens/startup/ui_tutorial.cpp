/*
 * Drives the tutorial as a chain of steps, with eTutorialScene as the present one. NextTutorial
 * looks up the way out of that step in kTransitions, applies its blocking, darkening and pause,
 * and schedules the new step's entry event. A step ends through the countdown in OnFrame, a
 * zombie's death or another call to NextTutorial. All delays go through Delay, which stands still
 * while the player has paused the game but not while the tutorial has.
 */
#include "screens/startup/ui_tutorial.h"

#include "data/state/client_data_settings.h"
#include "data/state/service_achievements.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/speech_balloon.h"
#include "screens/startup/ui_tutorial_cinema.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(UITutorial);

namespace {

using Step = UITutorial::TutorialScene;
using enum UITutorial::TutorialScene;

// One way from a step to the next. Left-out fields mean that the entry event comes at once, with
// no blocking, darkening or pause.
struct Transition {
    Step from, to;
    /// Until the new step's entry event; none for a step that only waits.
    std::optional<float> entrySeconds = 0;
    // Only ever switches the blocking on; a false here doesn't take off a block that is already
    // there.
    bool blocks = false;
    /// Until the screen darkens, if it does.
    std::optional<float> blackSeconds = {};
    bool pauses = false;
};

// Each step appears once as from, since the lookup stops at the first match. In the first row the
// screen darkens after 2 seconds and the entry event follows at 2.5, both counted from the same
// moment.
constexpr Transition kTransitions[] = {
    {.from = TUTORIAL_NONE, .to = TUTORIAL_START, .entrySeconds = 2.5f, .blocks = true, .blackSeconds = 2},
    {.from = TUTORIAL_START, .to = TUTORIAL_LOBBY_PLAY, .entrySeconds = 0.4f, .blocks = true, .blackSeconds = 0},
    {.from = TUTORIAL_LOBBY_PLAY, .to = TUTORIAL_STAGE, .entrySeconds = std::nullopt},
    {.from = TUTORIAL_STAGE, .to = TUTORIAL_BALL, .entrySeconds = 0.4f, .blackSeconds = 0, .pauses = true},
    {.from = TUTORIAL_BALL, .to = TUTORIAL_SWING, .entrySeconds = 0.4f, .blackSeconds = 0, .pauses = true},
    {.from = TUTORIAL_SWING, .to = TUTORIAL_SPAWN_Z, .entrySeconds = 3, .blocks = true},
    {.from = TUTORIAL_SPAWN_Z, .to = TUTORIAL_SIREN_EXPLAIN, .entrySeconds = 10},
    {.from = TUTORIAL_SIREN_EXPLAIN, .to = TUTORIAL_SIREN},
    {.from = TUTORIAL_SIREN, .to = TUTORIAL_SPAWN_BOX, .entrySeconds = 3, .blocks = true},
    {.from = TUTORIAL_SPAWN_BOX, .to = TUTORIAL_TNT_EXPLAIN, .entrySeconds = 3},
    {.from = TUTORIAL_TNT_EXPLAIN, .to = TUTORIAL_TNT},
    {.from = TUTORIAL_TNT, .to = TUTORIAL_TNT_LINE},
    {.from = TUTORIAL_TNT_LINE, .to = TUTORIAL_TNT_USE, .entrySeconds = 0.4f, .blackSeconds = 0.1f},
    {.from = TUTORIAL_TNT_USE, .to = TUTORIAL_SPAWN_Z2, .entrySeconds = 7},
    {.from = TUTORIAL_SPAWN_Z2, .to = TUTORIAL_SUPPLY_EXPLAIN, .entrySeconds = 10},
    {.from = TUTORIAL_SUPPLY_EXPLAIN, .to = TUTORIAL_SUPPLY},
    {.from = TUTORIAL_SUPPLY, .to = TUTORIAL_SUPPLY_USE},
    {.from = TUTORIAL_SUPPLY_USE, .to = TUTORIAL_SPAWN_Z3, .entrySeconds = 3},
    {.from = TUTORIAL_SPAWN_Z3, .to = TUTORIAL_LUMO_EXPLAIN, .entrySeconds = 10},
    {.from = TUTORIAL_LUMO_EXPLAIN, .to = TUTORIAL_LUMO},
    {.from = TUTORIAL_LUMO, .to = TUTORIAL_LUMO_USE},
    {.from = TUTORIAL_LUMO_USE, .to = TUTORIAL_BRAIN, .entrySeconds = 3, .blocks = true},
    {.from = TUTORIAL_BRAIN, .to = TUTORIAL_RESULT_WAIT, .entrySeconds = std::nullopt},
    {.from = TUTORIAL_RESULT_WAIT, .to = TUTORIAL_RESULT, .entrySeconds = 0.3f, .blocks = true},
    {.from = TUTORIAL_RESULT, .to = TUTORIAL_LOBBY, .entrySeconds = 1},
    {.from = TUTORIAL_LOBBY, .to = TUTORIAL_LUCKYSPIN_EXPLAIN, .entrySeconds = 0.5f},
    {.from = TUTORIAL_LUCKYSPIN_EXPLAIN, .to = TUTORIAL_LUCKYSPIN},
    // It blocks, or a second spin would keep the back button from working.
    {.from = TUTORIAL_LUCKYSPIN, .to = TUTORIAL_BACK, .entrySeconds = 0.2f, .blocks = true},
    {.from = TUTORIAL_BACK, .to = TUTORIAL_NEWBALL_EXPLAIN, .entrySeconds = 0.5f, .blocks = true},
    {.from = TUTORIAL_NEWBALL_EXPLAIN, .to = TUTORIAL_NEWBALL, .entrySeconds = 0.5f},
    {.from = TUTORIAL_NEWBALL, .to = TUTORIAL_CLEAR, .entrySeconds = 3},
    {.from = TUTORIAL_CLEAR, .to = TUTORIAL_END},
};

/// The steps that end once so many zombies of the stage are dead.
constexpr std::pair<Step, int> kKillGoals[] = {
    {TUTORIAL_SWING, 1}, {TUTORIAL_SIREN, 4}, {TUTORIAL_SUPPLY_USE, 7}, {TUTORIAL_LUMO_USE, 13}, {TUTORIAL_BRAIN, 14}};

/// The first step after each lesson.
constexpr Step kLessonEnds[] = {TUTORIAL_SPAWN_Z,  TUTORIAL_SPAWN_BOX, TUTORIAL_SUPPLY_EXPLAIN,
                                TUTORIAL_SPAWN_Z3, TUTORIAL_BRAIN,     TUTORIAL_RESULT_WAIT};

}  // namespace

// Null when there is no GUIManager or the tutorial isn't open, so callers have to test the result.
Ref<UITutorial> UITutorial::Running() {
    const Ref<GUIManager> gui = GUIManager::instance;
    return gui && gui->IsOpen(GUIPrefabName::UITutorial) ? gui->GetGameUI<UITutorial>() : nullptr;
}

void UITutorial::Describe(Schema& schema) {
    DESCRIBE_FIELDS(tutorialTypewriter);
    DESCRIBE_METHOD(OnTutorialEventClick);
    DESCRIBE_METHOD(OnSkipClick);
    DESCRIBE_METHOD(OnTutorialGoShop);
}

void UITutorial::Initialize() {
    // With a delay of 0 these act within the call, so the old state is gone before Initialize
    // returns.
    SetTutorialCollider(false, 0);
    SetBlackWindow(false, 0);
    CloseAllEvent();
    BalloonDisable();
}

void UITutorial::OnFrame() {
    skipDelay = std::max(skipDelay - Clock::Delta(), 0.0f);
    if (tutorialDelaySec > 0 && (tutorialDelaySec -= Clock::Delta()) <= 0) {
        // Zero means that no countdown runs. It is cleared before NextTutorial, so a new delay set
        // from there isn't wiped out.
        tutorialDelaySec = 0;
        NextTutorial();
    }
    if (eTutorialScene == TUTORIAL_TNT_LINE) UpdateDots();
    UpdateBusHint();
    // The keys that pitch and swing work like a tap on the button that the hand points at.
    const bool keyed = (eTutorialScene == TUTORIAL_BALL && Input::KeyDown(Key::Digit1)) ||
                       (eTutorialScene == TUTORIAL_SWING && Input::KeyDown(Key::Space));
    if (keyed) OnTutorialEventClick();
}

void UITutorial::UpdateBusHint() {
    // The tutorial spares the batter his last point, so nothing else would tell a player what to do about them.
    constexpr float kPatienceSeconds = 1.5f;
    // Time counts only while the player is free to act: the stage is running, input isn't blocked
    // and no target is being pointed at.
    const bool playing = MainRoot::CurrentScene() == SceneReason::MainGameScene &&
                         MainRoot::CurrentGame() == GameReason::StartGame && !BlocksInput() && !ShowsATarget();
    const auto atTheBus = [](const ZombieController* zombie) { return !zombie->destroy && zombie->AttackStart(); };
    const bool besieged = playing && std::ranges::any_of(MonsterManager::instance->LiveZombies(), atTheBus);
    // The siege has to last 1.5 seconds without a break. One frame without a zombie at the bus
    // sets the time back to 0 and hides the hint.
    besiegedSeconds_ = besieged ? besiegedSeconds_ + Clock::Delta() : 0;
    GetPart("BusHint")->SetActive(besiegedSeconds_ >= kPatienceSeconds);
}

void UITutorial::NextTutorial() {
    const Transition* const way = std::ranges::find(kTransitions, eTutorialScene, &Transition::from);
    if (way == std::end(kTransitions)) return;
    // The step changes before anything is scheduled, because an entry event with no delay runs
    // inside SetTutorialEvent and reads eTutorialScene.
    eTutorialScene = way->to;
    if (way->blocks) SetTutorialCollider(true, 0);
    if (way->blackSeconds) SetBlackWindow(true, *way->blackSeconds);
    // The pause may come before the entry event is scheduled, as WaitUnpaused goes on counting
    // during the tutorial's own pause.
    if (way->pauses) PauseTutorial(true);
    if (way->entrySeconds) SetTutorialEvent(*way->entrySeconds);
}

// The goals are totals for the stage and not for the step: the 4 of TUTORIAL_SIREN includes the 1
// of TUTORIAL_SWING. In steps without a goal a death changes nothing.
void UITutorial::OnZombieDeath() {
    const auto* const goal = std::ranges::find(kKillGoals, eTutorialScene, &std::pair<Step, int>::first);
    if (goal == std::end(kKillGoals) || MonsterManager::instance->GetDeadMonsterCount("") < goal->second) return;
    // The last zombie may fall to a stray blow while it is being filmed.
    if (eTutorialScene == TUTORIAL_BRAIN) GUIManager::instance->GetGameUI<UITutorialCinema>()->BreakOff();
    NextTutorial();
}

void UITutorial::Delay(float seconds, Callback action) {
    // Without a delay the action runs before Delay returns, not in the next frame, so callers can
    // count on its effect at once.
    if (seconds <= 0) return action();
    StartRoutine(WaitUnpaused(seconds, std::move(action)));
}

Routine UITutorial::WaitUnpaused(float seconds, Callback action) {
    while (seconds > 0) {
        // Time stands still in a pause made by the player. In one made by the tutorial it must go
        // on, or the entry events of the steps that pause would never come.
        if (!MainRoot::IsPaused() || tutorialPause) seconds -= Clock::Delta();
        co_await NextFrame();
    }
    action();
}

void UITutorial::SetNextTutorial(float delay) {
    Delay(delay, [this] { NextTutorial(); });
}

void UITutorial::SetTutorialEvent(float delay) {
    // The step is read when the delay ends, so the event belongs to whichever step is current
    // then.
    Delay(delay, [this] { StartTutorialEvent(eTutorialScene); });
}

void UITutorial::SetTutorialCollider(bool isEnable, float delay) {
    Delay(delay, [this, isEnable] { SetTouchable("TutorialCollider", isEnable); });
}

bool UITutorial::BlocksInput() {
    // Asks the widget itself, so a delayed SetTutorialCollider counts only once it has taken
    // effect.
    return GetWidget("TutorialCollider")->IsTouchable();
}

void UITutorial::SetBlackWindow(bool isEnable, float delay) {
    Delay(delay, [this, isEnable] { GetSprite("BlackSprite")->SetEnabled(isEnable); });
}

void UITutorial::PauseTutorial(bool isPause) {
    tutorialPause = isPause;
    MainRoot& root = *MainRoot::instance;
    // Leaving the pause goes back to the state that MainRoot held before it, not to a fixed one.
    root.OnActiveMainGameEventChanged(isPause ? GameReason::PauseGame : root.PrevMainGameEventReason);
    if (isPause) SoundManager::instance->PauseBGMSound(false);
}

void UITutorial::RestartTutorial() {
    GUIManager::instance->GetGameUI<UITutorialCinema>()->RestartTutorial();
    // Goes back to the step where the stage begins, so the lobby steps aren't repeated and the
    // next transition leads to TUTORIAL_BALL.
    eTutorialScene = TUTORIAL_STAGE;
    eTutorialMessage = TutorialMessage::TUTORIAL_MESSAGE_NONE;
    dotloop = 0;
}

void UITutorial::StopTutorial() {
    // The end is stored and committed whatever step was reached, so stopping early counts as
    // finishing, down to the achievement below.
    ClientDataSettings::SetTutorialNumber(static_cast<int>(TUTORIAL_END));
    ClientDataSettings::SerializeJsonDataCommit();
    StageManager::instance->FindTryStage();
    StageManager::instance->SetSelectStage();
    CloseSelf();
    // Stopped from the pause menu in the middle of its stage, the cut-scene must not stay open over the lobby.
    if (const auto cinema = GUIManager::instance->GetGameUI<UITutorialCinema>()) cinema->BreakOff();
    UnlockAchievement(ServiceAchievement::TUTORIAL_CLEAR);
}

int UITutorial::GetTutorialMissionCount() const {
    // Relies on the steps' values rising in the order of play. At TUTORIAL_SUPPLY the ends at
    // SPAWN_Z, SPAWN_BOX and SUPPLY_EXPLAIN have been reached, which gives 3.
    return static_cast<int>(std::ranges::count_if(kLessonEnds, [this](Step end) { return eTutorialScene >= end; }));
}
