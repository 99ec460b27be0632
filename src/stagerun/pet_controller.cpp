/*
 * Drives the pet's animator and lets its clips decide when things happen. OnFrame waits for the
 * entrance to reach the StartDance state before it starts the stage, and the StartGame event then
 * seats the pet on the current car. A throw takes two steps: a trigger method records which kind
 * of ball is due and sets the clip going, and ThrowEvent, called by the clip, creates the ball.
 * activeDropBaseball carries that choice from one step to the other.
 */
#include "stagerun/pet_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "screens/ingame/ui_main_game.h"
#include "stagerun/active_skill_manager.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/car_controller.h"
#include "stagerun/car_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(PetController);

namespace {

constexpr float kStartDelaySeconds = 1;
constexpr Vec3 kUndergroundTurn(0, -85.25409f, 0);
/// It doubles in size by this many steps, this far apart.
constexpr int kGrowthSteps = 3;
constexpr float kGrowthStepSeconds = 0.15f;

}  // namespace

void PetController::Describe(Schema& schema) {
    DESCRIBE_FIELDS(DropPosition);
    DESCRIBE_METHOD(ThrowEvent);
    DESCRIBE_METHOD(OnReactEvent);
}

void PetController::OnCreate() {
    petAnimator = GetComponent<Animator>();
    if (MainRoot::instance)
        MainRoot::instance->ActiveMainGameEventChanged.Add({this, &PetController::OnMainGameEventChanged});
}

void PetController::OnStart() {
    activeDropBaseball = growUp = startGame = false;
    startDealyGameSec = kStartDelaySeconds;
    // Must be read before any growth, since SetBig(false) returns to this size and Grow multiplies
    // it.
    baseScale = GetObject()->LocalScale();
    const bool underground = StageManager::IsUnderground();
    if (underground) GetObject()->SetLocalEuler(kUndergroundTurn);
    petAnimator->SetTrigger(underground ? "DanceTrigger" : "ActTrigger");
}

void PetController::OnFrame() {
    const GameReason reason = MainRoot::CurrentGame();
    // startGame keeps the stage from being started again on later frames that still find StartWait
    // and the StartDance state.
    if (reason == GameReason::StartWait && !startGame && petAnimator->IsInState("StartDance")) StartStage();
    if (reason == GameReason::StartGame && growUp) Grow();
}

void PetController::StartStage() {
    if (CarController* car = CarManager::instance->CurrentCar()) car->CreateGuideline();
    activeDropBaseball = false;
    startGame = true;

    const StageManager& stages = *StageManager::instance;
    const bool dungeon = StageID::IsDungeon(stages.selectedStage);
    if (const auto hud = dungeon ? UIMainGame::Find() : nullptr) hud->SetStartCount();
    // Dungeons, and stages below kFirstEmergency with an InfiniteDesignLevelID of 1 or more, go
    // straight to StartWave; the rest start after the delay.
    if (dungeon || (stages.selectedStage < StageID::kFirstEmergency && stages.InfiniteDesignLevelID >= 1)) {
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartWave);
    } else {
        GamePlaySystem::instance->StartGame(startDealyGameSec);
    }
}

void PetController::OnMainGameEventChanged(GameReason reason) {
    if (reason == GameReason::Failed) petAnimator->SetTrigger("FailTrigger");
    if (reason != GameReason::StartGame) return;
    const CarController* car = CarManager::instance->CurrentCar();
    // Only a pet without a parent is seated, so a repeated StartGame cannot read a grown size into
    // baseScale. The scale is read again here because a local scale is relative to the parent.
    if (car && !GetObject()->Parent()) {
        GetObject()->SetParent(car->PetParentObject);
        baseScale = GetObject()->LocalScale();
    }
    petAnimator->SetTrigger("IdleTrigger");
}

void PetController::OnThrowTrigger(int slot) {
    throwDelay = true;
    lastDropBaseballSlot = slot;
    SoundManager::instance->PlaySound("throw_ball");
    petAnimator->SetTrigger("ThrowTrigger");
}

void PetController::OnActiveThrowTrigger() {
    activeDropBaseball = true;
    SoundManager::instance->PlaySound("throw_ball");
    petAnimator->SetTrigger("ThrowTrigger");
}

bool PetController::PetThrowEnabled() const {
    return petAnimator->IsInState("Throw");
}

void PetController::ThrowEvent() {
    throwDelay = false;
    const float dropY = DropPosition->Position().y;
    // Clearing the flag as it is read makes the next throw an ordinary one. Emptying
    // ActiveParachuteBallName also stops PetManager::OnFrame from asking for the same ball again.
    if (std::exchange(activeDropBaseball, false)) {
        const std::string ball = std::exchange(ActiveSkillManager::instance->ActiveParachuteBallName, {});
        if (!ball.empty()) GamePlaySystem::instance->OnCreateActiveBaseball(ball, dropY);
        return;
    }
    int& reserved = BaseballManager::instance->reserveSlot;
    // Only a reservation for the slot just thrown is dropped; one for another slot stays.
    if (reserved == lastDropBaseballSlot) reserved = 0;
    GamePlaySystem::instance->OnCreateBaseball(lastDropBaseballSlot, dropY);
}

void PetController::OnReactEvent(int value) {
    SoundManager::instance->PlaySound("monkey_jump");
    CarManager::instance->OnReactEvent(value);
}

void PetController::AnimationSpeed(float fSpeed) {
    petAnimator->SetSpeed(fSpeed);
}

void PetController::SetBig(bool big) {
    growUp = big;
    growUpTime = 0;
    growCount = 0;
    if (!big) GetObject()->SetLocalScale(baseScale);
}

void PetController::Grow() {
    growUpTime += Clock::Delta();
    // The time runs from SetBig, not from the last step: the scale is 4/3 of baseScale on the
    // first call, 5/3 from 0.15 s and 2 from 0.3 s, when growUp goes false. One call takes at most
    // one step, so a long frame is caught up over the next ones.
    if (growUpTime < growCount * kGrowthStepSeconds) return;
    growUp = ++growCount < kGrowthSteps;
    GetObject()->SetLocalScale(baseScale * (1 + static_cast<float>(growCount) / kGrowthSteps));
}
