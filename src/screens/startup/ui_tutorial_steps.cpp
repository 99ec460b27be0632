/*
 * Enters each tutorial step and carries out its tap. StartTutorialEvent closes the last step's
 * target, shows the new one over the black window and runs the step's opening action;
 * OnTutorialEventClick then does the work of the control that the target covers. Steps that talk
 * go through Explain and NextMessage, which show a chain of lines and call NextTutorial at its
 * end. The present step and message, eTutorialScene and eTutorialMessage, tie these together.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/ball_kind.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/stage_exit.h"
#include "screens/ingame/ui_get_ball.h"
#include "screens/ingame/ui_main_game.h"
#include "screens/ingame/ui_result.h"
#include "screens/lobby/lucky_wheel_component.h"
#include "screens/lobby/ui_gacha.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/startup/speech_balloon.h"
#include "screens/startup/ui_tutorial.h"
#include "screens/startup/ui_tutorial_cinema.h"
#include "stagerun/guideline_component.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"

namespace {

using Step = UITutorial::TutorialScene;
using enum UITutorial::TutorialScene;
using enum UITutorial::TutorialMessage;

// A step that waits for a tap needs a row here as well as a case in OnTutorialEventClick. Each
// named part has to exist in the screen, since CloseAllEvent and ShowsATarget go through all of
// them.
constexpr std::pair<Step, const char*> kStepWidgets[] = {
    {TUTORIAL_LOBBY_PLAY, "TUTORIAL_LOBBY_PLAY"},
    {TUTORIAL_BALL, "TUTORIAL_BALL"},
    {TUTORIAL_SWING, "TUTORIAL_SWING"},
    {TUTORIAL_SIREN, "TUTORIAL_SIREN"},
    {TUTORIAL_TNT, "TUTORIAL_TNT"},
    {TUTORIAL_TNT_USE, "TUTORIAL_TNT_USE"},
    {TUTORIAL_SUPPLY, "TUTORIAL_SUPPLY"},
    {TUTORIAL_SUPPLY_USE, "TUTORIAL_SUPPLY_USE"},
    {TUTORIAL_LUMO, "TUTORIAL_LUMO"},
    {TUTORIAL_LUMO_USE, "TUTORIAL_LUMO_USE"},
    {TUTORIAL_RESULT, "TUTORIAL_RESULT"},
    {TUTORIAL_LOBBY, "TUTORIAL_LOBBY"},
    {TUTORIAL_LUCKYSPIN, "TUTORIAL_LUCKYSPIN"},
    {TUTORIAL_BACK, "TUTORIAL_BACK"},
};

/// Each line leads to the next message in the enumeration; one that has no line ends its chain.
struct Line {
    UITutorial::TutorialMessage message;
    // Key of the text in StringDataSettings.
    int textId;
    const char* portrait = "lumo";
};
// Rows are found by message, so their order here is free; the order of the enumeration makes the
// chain. TUTORIAL_MESSAGE_LOBBY_7 leads to TUTORIAL_MESSAGE_LOBBY_END, which has no row, and the
// talk is over.
constexpr Line kLines[] = {
    {TUTORIAL_MESSAGE_LOBBY_1, 2001},
    {TUTORIAL_MESSAGE_LOBBY_2, 2002, "mike_01"},
    {TUTORIAL_MESSAGE_LOBBY_3, 2003},
    {TUTORIAL_MESSAGE_LOBBY_4, 2004, "mike_01"},
    {TUTORIAL_MESSAGE_LOBBY_5, 2005},
    {TUTORIAL_MESSAGE_LOBBY_6, 2006, "mike_01"},
    {TUTORIAL_MESSAGE_LOBBY_7, 2007, "saru"},
    {TUTORIAL_MESSAGE_SIREN, 2008},
    {TUTORIAL_MESSAGE_TNT, 2009},
    {TUTORIAL_MESSAGE_SUPPLY, 2010},
    {TUTORIAL_MESSAGE_LUMO, 2011},
    {TUTORIAL_MESSAGE_LUCKYSPIN, 2012},
    {TUTORIAL_MESSAGE_NEWBALL, 2013},
    {TUTORIAL_MESSAGE_CLEAR, 2014},
};

/// What `MonsterManager::StartWaitGameEvent` brings on.
constexpr int kSirenGroup = 1, kBlocksGroup = 2, kSupplyGroup = 3, kDebtorGroup = 4, kBrainGroup = 5;
constexpr float kBrainSceneDelaySeconds = 1;
// Keeps a quick double tap, meant to complete the typing, from also dismissing the message unread.
constexpr float kSkipGuardSeconds = 1;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.15f;
constexpr int kDots = 8, kDotRounds = 2;
constexpr float kDotSeconds = 0.1f;

template <class Screen>
Ref<Screen> Get() {
    return GUIManager::instance->GetGameUI<Screen>();
}

// One beat, not a loop: 0.15 seconds up to 1.1 and 0.15 back to 1. The way back starts from the
// first tween's end, so the two never pull on the scale together.
void Pulse(Ref<Widget> widget) {
    TweenScale::Begin(widget, kPulseSeconds, Vec3(kPulseScale)).SetEase(Ease::OutSine).OnFinished([widget] {
        TweenScale::Begin(widget, kPulseSeconds, Vec3(1)).SetEase(Ease::InSine);
    });
}

// Returns the table's own entry, so the changes land in the table. It does not commit the client
// data; a caller that wants that does it afterwards.
BaseballData& GiveIceBall() {
    BaseballData& ice = BaseballDataSettings::instance->DicBaseballData[std::string(BallKind::kIce)];
    ice.SetOwned();
    ice.Newball = true;
    return ice;
}

}  // namespace

bool UITutorial::ShowsATarget() {
    return std::ranges::any_of(kStepWidgets,
                               [this](const auto& entry) { return GetPart(entry.second)->IsActiveSelf(); });
}

// Gives null both for a step without a row and for a name that widgetList lacks, so callers that
// can meet such a step have to test the result.
Ref<Widget> UITutorial::StepWidget(TutorialScene step) const {
    const auto* const entry = std::ranges::find(kStepWidgets, step, &std::pair<Step, const char*>::first);
    if (entry == std::end(kStepWidgets)) return {};
    const auto widget = widgetList.find(entry->second);
    return widget == widgetList.end() ? nullptr : widget->second;
}

void UITutorial::CloseAllEvent() {
    for (const auto& [step, name] : kStepWidgets) GetPart(name)->SetActive(false);
    HideDots();
}

void UITutorial::StartTutorialEvent(TutorialScene eScene) {
    // Recorded before anything else, since several steps below call NextTutorial before this
    // method returns.
    eTutorialScene = eScene;
    CloseAllEvent();
    // Somebody who left the tutorial after its spin has no brains for a second one.
    if (eScene == TUTORIAL_LUCKYSPIN && ClientDataSettings::TotalBrain() < LuckyWheelComponent::kSpinPrice) {
        return NextTutorial();
    }
    const Ref<Widget> target = StepWidget(eScene);
    if (target) {
        SetBlackWindow(true, 0);
        target->SetActive(true);
    }

    switch (eScene) {
        case TUTORIAL_START: return Explain(TUTORIAL_MESSAGE_LOBBY_1);
        case TUTORIAL_BALL:
        // From here the game hears no input of its own; the pitch and the swing come from the
        // step's target. The tap on TUTORIAL_BALL leaves the collider on, and the one on
        // TUTORIAL_SWING lifts it.
        case TUTORIAL_SWING: return SetTutorialCollider(true, 0);
        case TUTORIAL_SPAWN_Z: return ReleaseGroup(kSirenGroup);
        case TUTORIAL_SIREN_EXPLAIN: return ExplainSkill(TUTORIAL_MESSAGE_SIREN);
        case TUTORIAL_SPAWN_BOX: SetTutorialCollider(true, 0); return ReleaseGroup(kBlocksGroup);
        case TUTORIAL_TNT_EXPLAIN: return ExplainSkill(TUTORIAL_MESSAGE_TNT);
        case TUTORIAL_SPAWN_Z2: return ReleaseGroup(kSupplyGroup);
        case TUTORIAL_SUPPLY_EXPLAIN: return ExplainSkill(TUTORIAL_MESSAGE_SUPPLY);
        case TUTORIAL_SPAWN_Z3: return ReleaseGroup(kDebtorGroup);
        case TUTORIAL_LUMO_EXPLAIN: return ExplainSkill(TUTORIAL_MESSAGE_LUMO);
        case TUTORIAL_SIREN:
        case TUTORIAL_TNT:
        case TUTORIAL_SUPPLY:
        // Relies on these four steps having a row in kStepWidgets, as the target is not tested
        // here.
        case TUTORIAL_LUMO: return Pulse(target);
        case TUTORIAL_BRAIN:
            // Wakes the cinema, which has been resting at TutorialBrain since it handed over to
            // the stage. Its first line comes a second after the group is released.
            Get<UITutorialCinema>()->MessageStart(kBrainSceneDelaySeconds);
            return MonsterManager::instance->StartWaitGameEvent(kBrainGroup);
        case TUTORIAL_RESULT: return ClientDataSettings::SerializeJsonDataCommit();
        case TUTORIAL_LUCKYSPIN_EXPLAIN: return Explain(TUTORIAL_MESSAGE_LUCKYSPIN);
        case TUTORIAL_NEWBALL_EXPLAIN: return Explain(TUTORIAL_MESSAGE_NEWBALL);
        case TUTORIAL_NEWBALL: {
            // Explain put the black window up for the talk before this; it has to go, or it would
            // stay up over the reveal.
            SetBlackWindow(false, 0);
            const BaseballData& ice = GiveIceBall();
            // Committed after the ball is given, so that the save includes it, and before the
            // player is shown it.
            ClientDataSettings::SerializeJsonDataCommit();
            UIGetBall::Reveal(ice.TypeName);
            return NextTutorial();
        }
        case TUTORIAL_CLEAR: return Explain(TUTORIAL_MESSAGE_CLEAR);
        case TUTORIAL_END: return StopTutorial();
        default: return;
    }
}

// Moves on as soon as the group is released, without waiting for it to be beaten.
void UITutorial::ReleaseGroup(int group) {
    MonsterManager::instance->StartWaitGameEvent(group);
    NextTutorial();
}

// Undoes what ExplainSkill set up: the pause and the collider.
void UITutorial::HandBackControls() {
    PauseTutorial(false);
    SetTutorialCollider(false, 0);
}

void UITutorial::OnTutorialEventClick() {
    // A second finger may let go of a target that the first has already dealt with.
    const Ref<Widget> target = StepWidget(eTutorialScene);
    if (!target || !target->IsActive()) return;
    SetBlackWindow(false, 0);
    // Closed before the action runs, because most actions end in NextTutorial, which may open the
    // next target; closing afterwards could hide that one.
    CloseAllEvent();

    const Ref<UIMainGame> hud = Get<UIMainGame>();
    switch (eTutorialScene) {
        case TUTORIAL_LOBBY_PLAY:
            StageManager::instance->StartStage(StageManager::instance->selectedStage);
            GUIManager::instance->OpenGameUI(GUIPrefabName::UILoading);
            SetTutorialCollider(false, 0);
            return NextTutorial();
        case TUTORIAL_BALL:
            PauseTutorial(false);
            hud->TutorialEnable();
            hud->OnPitchingEvent();
            // The step does not end with the tap but when the ball reaches the guideline, which
            // calls OnSwing.
            return GamePlaySystem::instance->GuideComponent->OnGuidelineEnter.Add(
                GuidelineComponent::OnGuidelineEvent{this, &UITutorial::OnSwing});

        // These wait for kills, which the player may have made already.
        case TUTORIAL_SWING:
        case TUTORIAL_SUPPLY_USE:
            HandBackControls();
            hud->TutorialEnable();
            return OnZombieDeath();
        case TUTORIAL_SIREN:
            HandBackControls();
            hud->OnUseCarSirenActiveSkill();
            return OnZombieDeath();
        case TUTORIAL_LUMO_USE:
            // The debtor's cut-in resumes the game when it ends.
            SetTutorialCollider(false, 0);
            hud->TutorialEnable();
            return OnZombieDeath();

        case TUTORIAL_TNT_USE:
            HandBackControls();
            // Turns the target's place on the interface into a place in the world by way of the
            // viewport, so the TNT appears where the target was. The target is hidden by now, but
            // its position still holds.
            hud->SpawnActiveTNT(Camera::Main()->ViewportToWorld({UIRoot::ToViewport(target->Position()), 0}));
            hud->TutorialEnable();
            return NextTutorial();
        case TUTORIAL_TNT:
        case TUTORIAL_SUPPLY:
        // This tap only picks the skill. Pause and collider are not lifted here; that is left to
        // the tap that uses it.
        case TUTORIAL_LUMO: PlaySound("skillbutton"); return NextTutorial();
        case TUTORIAL_RESULT: Get<UIResult>()->ResultClose(); return NextTutorial();
        case TUTORIAL_LOBBY: Get<UIMainLobby>()->OnGachaClick(); return NextTutorial();
        // Unlike its neighbours, this case does not go on by itself after starting the spin.
        case TUTORIAL_LUCKYSPIN: return Get<UIGacha>()->OnGachaClick();
        case TUTORIAL_BACK: Get<UIGacha>()->OnBackClick(); return NextTutorial();
        default: return;
    }
}

// Works once: it takes itself off the event first, or every later ball to reach the guideline
// would push the tutorial on a step. Remove needs the same object and method that were added.
void UITutorial::OnSwing() {
    GamePlaySystem::instance->GuideComponent->OnGuidelineEnter.Remove(
        GuidelineComponent::OnGuidelineEvent{this, &UITutorial::OnSwing});
    NextTutorial();
}

void UITutorial::OnTutorialGoShop() {
    // Given before the shop opens, so that the shop finds it owned.
    GiveIceBall();
    StageExit::EndRun();
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainScene);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainShop);
}

void UITutorial::HideDots() {
    // The parts are numbered from 1, as is dotIndex.
    for (int dot = 1; dot <= kDots; ++dot) GetPart("Dot", dot)->SetActive(false);
}

// Runs once a frame while the dots are wanted. Each pass of 0.1 seconds lights one dot, and a
// ninth clears all eight, so a round takes about 0.9 seconds and both about 1.8; the call after
// that goes on to the next step.
void UITutorial::UpdateDots() {
    if (dotloop >= kDotRounds) return NextTutorial();
    if ((dotDelaySec += Clock::Delta()) <= kDotSeconds) return;
    dotDelaySec = 0;
    if (dotIndex <= kDots) return GetPart("Dot", dotIndex++)->SetActive(true);
    dotIndex = 1;
    ++dotloop;
    HideDots();
}

// Holds the game before the talk starts. The hold outlasts the last message, so that nothing moves
// until the player taps the skill.
void UITutorial::ExplainSkill(TutorialMessage first) {
    SetTutorialCollider(true, 0);
    PauseTutorial(true);
    Explain(first);
}

void UITutorial::Explain(TutorialMessage first) {
    SetBlackWindow(true, 0);
    eTutorialMessage = first;
    NextMessage();
}

// Shows the message in eTutorialMessage and stores the one after it.
// Explain(TUTORIAL_MESSAGE_SIREN) shows text 2008 and stores TUTORIAL_MESSAGE_SIREN_END; the next
// call finds no line for that and goes on to the next step.
void UITutorial::NextMessage() {
    BalloonDisable();
    if (eTutorialMessage <= TUTORIAL_MESSAGE_NONE) return;

    const Line* const line = std::ranges::find(kLines, eTutorialMessage, &Line::message);
    if (line == std::end(kLines)) {
        // TUTORIAL_MESSAGE_END is -1, so any further call stops at the check above.
        if (eTutorialMessage == TUTORIAL_MESSAGE_CLEAR_END) eTutorialMessage = TUTORIAL_MESSAGE_END;
        return NextTutorial();
    }
    eTutorialMessage = static_cast<TutorialMessage>(static_cast<int>(eTutorialMessage) + 1);
    BalloonEnable(StringDataSettings::instance->GetString(line->textId), line->portrait, true);
}

void UITutorial::BalloonEnable(const std::string& strMessage, std::string_view messageSprite, bool isSkippable) {
    tutorialSkip = isSkippable;
    GetPart("TutorialExplain")->SetActive(true);
    tutorialTypewriter->Say(strMessage, messageSprite, isSkippable);
}

void UITutorial::BalloonDisable() {
    GetPart("TutorialExplain")->SetActive(false);
}

void UITutorial::OnSkipClick() {
    if (!tutorialSkip || tutorialTypewriter->IsOpening()) return;
    if (tutorialTypewriter->IsTyping()) {
        tutorialTypewriter->FinishTyping();
        // Only a message cut short gets this wait; one that typed to its end can be tapped away at
        // once when no wait is left over.
        skipDelay = kSkipGuardSeconds;
    } else if (skipDelay <= 0) {
        // Cleared first, because NextMessage sets it again for the line it opens.
        tutorialSkip = false;
        NextMessage();
    }
}
