/*
 * Drives the giant as a state machine: UpdatePattern moves patternState along by distance from the
 * camera and by the one timer waitDealySec. A throw is split in two, as WindUp picks the path and
 * starts the clip, and the clip's OnThrowBall event releases the ball and counts it towards
 * EndVolley. Tweens carry the ball until OnAfterFrame gives it back to physics. Helpers are
 * created at set-up and placed from OnFrame while summonMonster is set. After his death OnFrame
 * runs only the removal countdown and the doctor's escape, which clip events move forward.
 */
#include "zombies/bosses/nunu_zombie_component.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/camera_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/monster_manager.h"
#include "zombies/health_bar.h"

REGISTER_COMPONENT(NunuZombieComponent);

namespace {

using enum NunuZombieComponent::NunuPatternState;

// From the stage's camera.
constexpr float kFirstStand = 26;
constexpr float kSecondStand = 16;
constexpr float kLastStand = -12;
constexpr float kDoctorGone = 20;

constexpr float kSecondSetDelaySeconds = 4;
constexpr float kSpinSeconds = 0.5f;
/// At this share of its time a ball leaves its path, with this much impulse for each unit of its inertia.
constexpr float kHandOverProgress = 0.98f;
constexpr float kHandOverImpulse = 200;
constexpr float kDoctorShotSize = 9;

}  // namespace

void NunuZombieComponent::ThrowBallPathData::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ThrowBallPath, PathDuration, Type);
}

void NunuZombieComponent::SetThrowBall::Describe(Schema& schema) {
    DESCRIBE_FIELDS(MaxSetLoopCount, MaxThrowBallCount, SetDealySec, ThrowBallDealySec);
    schema.List("Path", PathData);
    schema.List("Summon", SummonZombieData);
}

void NunuZombieComponent::Describe(Schema& schema) {
    BossZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(NunuThrowHandObject, WarningSprite, DoctorObject, NunuObjectList);
    schema.List("Set", SetThrowBallData);
    DESCRIBE_METHOD(OnThrowBall);
    DESCRIBE_METHOD(NunuStepEvent);
    DESCRIBE_METHOD(OnDoctorEvent);
    DESCRIBE_METHOD(OnCreateDieObject);
}

void NunuZombieComponent::OnSetUp() {
    BossZombieComponent::OnSetUp();
    HideWarning();
    SetBool("WalkBool", true);
    if (!MonsterManager::instance) return;
    summonZombieList.clear();
    // Helpers are created now and tagged with their set's index, which Place later compares with
    // currentSummonCount.
    for (int set = 0; set < std::ssize(SetThrowBallData); ++set)
        Summons::Append(summonZombieList, SetThrowBallData[set].SummonZombieData, set);
}

void NunuZombieComponent::SetActivate(bool active) {
    activateMonster = active;
    zombieAnimator->SetEnabled(active);
    if (active) SetBool("WalkBool", true);
}

void NunuZombieComponent::ZombieSmile(int count) {
    smileCount = count;
    SetBool("SmileBool", true);
}

void NunuZombieComponent::OnFightStarted() {
    currentSetLoopCount = 0;
    StartSet(0);
    // The state is set directly and not through Enter, so the 1 second that Arrive left in
    // waitDealySec still has to run out before the first wind-up.
    patternState = ThrowBallState;
}

void NunuZombieComponent::StartSet(int set) {
    currentSetCount = 0;
    throwBallCount = 0;
    maxSetLoopCount = SetThrowBallData.at(set).MaxSetLoopCount;
    maxThrowBallCount = SetThrowBallData.at(set).MaxThrowBallCount;
}

void NunuZombieComponent::OnBatterDefeated() {
    summonMonster = false;
    summonZombieList.clear();
    for (const char* flag : {"ThrowBallBool", "AttackBool", "WalkBool"}) SetBool(flag, false);
    SetBool("SmileBool", true);
    PlaySound("drz_laughing02");
    PlaySound("nunu_laugh");
}

void NunuZombieComponent::OnFrame() {
    if (!activateMonster) return;
    ZombieController::OnFrame();
    if (destroy) {
        CountDownRemoval();
        FollowDoctor();
        return;
    }
    UpdatePattern();
    if (!summonMonster) return;
    summonDealySec += Clock::Delta();
    if (Summons::Place(summonZombieList, currentSummonCount, summonDealySec, kStreetY, createMonsterLine)) {
        summonMonster = false;
        summonDealySec = 0;
    }
}

void NunuZombieComponent::Enter(NunuPatternState state, float seconds) {
    patternState = state;
    waitDealySec = seconds;
    // Walking follows from the state, so entering a state other than these two also halts him.
    SetBool("WalkBool", state == MovingState || state == AttackMovingState);
}

// Each call spends one frame's time, so a state may ask only once per frame.
bool NunuZombieComponent::TimeIsUp() {
    return (waitDealySec -= Clock::Delta()) <= 0;
}

void NunuZombieComponent::UpdatePattern() {
    switch (patternState) {
        case StartMovingState:
            if (!std::exchange(nunuStep, true)) SoundManager::instance->PlaySound("bigz_footstep", false, 1.5f);
            if (StageX() <= kFirstStand) Arrive();
            break;
        case CinemaWaitState: WatchLaugh("Smile"); break;
        case WaitState:
            if (!TimeIsUp()) break;
            throwBallCount = 0;
            maxThrowBallCount = CurrentSet().MaxThrowBallCount;
            Enter(ThrowBallState, 0);
            break;
        case SummonState:
            if (TimeIsUp()) Enter(WaitState, CurrentSet().SetDealySec);
            break;
        case ThrowBallState:
            if (TimeIsUp()) WindUp();
            break;
        case MovingState:
            // He walks on from 26 to within 16 of the camera. EndVolley has already set
            // currentSetLoopCount to 1, so StartSet loads the second set.
            if (StageX() >= kSecondStand) break;
            StartSet(currentSetLoopCount);
            Enter(ThrowBallState, kSecondSetDelaySeconds);
            break;
        case AttackMovingState:
            if (StageX() < kLastStand) Enter(AttackState, 1);
            break;
        case AttackState:
            if (!TimeIsUp()) break;
            SetBool("AttackBool", true);
            SetTrigger("AttackTrigger");
            // FailedState has no case in this switch, so the attack is triggered once and the
            // pattern stops there.
            patternState = FailedState;
            break;
        default: break;
    }
}

void NunuZombieComponent::Arrive() {
    // CinemaWaitState must come first, since only from there does the scene event start the fight.
    // The skip flag lives in GamePlaySystem, so an arrival that finds it set goes straight to the
    // fight without the cinema.
    Enter(CinemaWaitState, 1);
    if (std::exchange(GamePlaySystem::instance->nunuSkip, true)) return StartFight();
    GUIManager::instance->OpenGameUI(GUIPrefabName::UINunuCinema);
}

void NunuZombieComponent::WindUp() {
    // The next throw is timed from this wind-up, not from the ball's release. The path is drawn
    // now, so that path 0 can show its warning before ThrowBaseball uses the same index.
    waitDealySec = CurrentSet().ThrowBallDealySec;
    pitchType = Random::Range(0, static_cast<int>(CurrentSet().PathData.size()));
    if (pitchType == 0) {
        WarningSprite->SetLocalScale(0.6f);
        Tween::Scale(WarningSprite, 1, 0.3f).Easing(Ease::InBounce);
    }
    SetBool("ThrowBallBool", true);
    SetTrigger("ThrowBallTrigger");
}

void NunuZombieComponent::HideWarning() {
    // A running tween would go on scaling the sprite up again after it is set to zero.
    Tween::KillOf(WarningSprite);
    WarningSprite->SetLocalScale({0, 0, 1});
}

void NunuZombieComponent::OnThrowBall() {
    HideWarning();
    SetBool("ThrowBallBool", false);
    // The clip's event can arrive after a defeat or death has changed the state, and no ball may
    // leave then.
    if (patternState != ThrowBallState) return;
    ThrowBaseball();
    if (++throwBallCount >= maxThrowBallCount) EndVolley();
}

void NunuZombieComponent::ThrowBaseball() {
    const Vec3 hand(Vec2(NunuThrowHandObject->Position()), Position().z - 1);
    const Ref<BaseballController> ball = GamePlaySystem::instance->OnCreateMonsterBaseball(SkillSlot::kBossBall, hand);
    if (!ball) return;
    ball->BaseballBody()->SetUpdateBody(false);
    ball->BaseballBody()->SetIgnoreGravity(true);

    const ThrowBallPathData& path = CurrentSet().PathData.at(pitchType);
    std::vector<Vec3> points;
    // Path points are fixed to the camera's place at the throw: with the camera at 10, an authored
    // x of -5 becomes 5.
    for (Vec2 point : path.ThrowBallPath)
        points.emplace_back(point.x + GamePlaySystem::instance->TargetCameraPosition(), point.y, hand.z);
    throwBaseballList.push_back(
        {ball, hand,
         Tween::Path(ball, std::move(points), path.PathDuration).Easing(path.Type).IgnorePauseAll().Link(this),
         Tween::Spin(ball, 360, kSpinSeconds).Easing(Ease::Linear).Loop().IgnorePauseAll().Link(this)});
}

void NunuZombieComponent::EndVolley() {
    throwBallCount = 0;
    SetThrowBall& set = CurrentSet();
    const bool firstSet = currentSetLoopCount == 0;
    // With MaxSetLoopCount 3 in the first set, volley one leads to a wait, volley two to the
    // summons, and volley three to the walk. With 1 the set ends at once, so its summons never
    // come.
    if (++currentSetCount >= maxSetLoopCount) {
        currentSetCount = 0;
        maxThrowBallCount = 0;
        currentSetLoopCount = 1;
        Enter(firstSet ? MovingState : AttackMovingState, 0);
    } else if (firstSet && currentSetCount == maxSetLoopCount - 1 && !set.SummonZombieData.empty()) {
        currentSummonCount = currentSetLoopCount;
        summonDealySec = 0;
        summonMonster = true;
        PlaySound("drz_summon");
        SetTrigger("SummonTrigger");
        Enter(SummonState, 1);
    } else {
        Enter(WaitState, set.SetDealySec);
    }
}

void NunuZombieComponent::OnAfterFrame() {
    BossZombieComponent::OnAfterFrame();
    std::erase_if(throwBaseballList, [](NunuThrowBall& thrown) {
        BaseballController& ball = *thrown.throwballController;
        const Vec2 moved = Vec2(ball.Position()) - thrown.prevBaseballPosition;
        const bool stillHis = ball.CreateMonster() && !ball.Destroy();
        // A path of 2 seconds is cut at 1.96, normally while the ball still moves, so that its
        // last step gives the direction to fly on.
        if (stillHis && thrown.baseballTweener.IsAlive() && thrown.baseballTweener.Progress() < kHandOverProgress) {
            thrown.prevBaseballPosition = ball.Position();
            return false;
        }
        // Both tweens must stop before the body wakes, or they would keep moving the ball against
        // physics.
        thrown.baseballTweener.Kill();
        thrown.baseballRotationTweener.Kill();
        if (ball.Destroy()) return true;
        Body& body = *ball.BaseballBody();
        body.SetUpdateBody(true);
        body.SetIgnoreGravity(false);
        // A ball no longer marked CreateMonster gets its physics back but no new impulse, so its
        // motion is not overwritten.
        if (!stillHis) return true;
        body.ResetMotion();
        // The body was idle along the path, so it is moved to where the ball is shown before the
        // impulse applies.
        body.SetPosition(ball.Position());
        ball.BaseballImpulse =
            (moved == Vec2(0) ? Vec2(-1, 0) : glm::normalize(moved)) * body.Inertia() * kHandOverImpulse;
        ball.SetUpdateLinearImpulse(true);
        return true;
    });
}

void NunuZombieComponent::Wince(std::string_view trigger) {
    HideWarning();
    SetTrigger(trigger);
}

void NunuZombieComponent::OnAttackEvent(int param) {
    PlayerManager::instance->OnFinalAttackEvent();
}

void NunuZombieComponent::NunuStepEvent() {
    if (patternState != StartMovingState) PlaySound("bigz_footstep02");
}

void NunuZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    HideWarning();
    summonMonster = false;
    Enter(DeathState, 0);
    Summons::Disband(summonZombieList);
    for (const char* flag : {"ThrowBallBool", "AttackBool"}) SetBool(flag, false);
    SetTrigger("DeathTrigger");
    // A ball still in flight can fell him after the batter has fallen; the stage stays lost.
    escaped_ = MainRoot::CurrentGame() == GameReason::Failed;
    // With escaped_ already set, FollowDoctor neither takes the camera nor ends the stage.
    if (!escaped_) MonsterManager::instance->NunuClear(*this);
}

void NunuZombieComponent::BlinkUpdate() {
    zombieRendererList = NunuObjectList;
    BossZombieComponent::BlinkUpdate();
}

void NunuZombieComponent::OnDoctorEvent() {
    PlaySound("boss_down");
    patternState = DoctorState;
    // The camera leaves him for the doctor, and he never leaves the street: his spent bar would hang over the chase.
    if (const Ref<HealthBar> bar = GetComponentInChildren<HealthBar>()) bar->GetObject()->SetActive(false);
}

void NunuZombieComponent::OnCreateDieObject() {
    for (Renderer* part : NunuObjectList) part->SetActive(false);
    PlaySound("drz_anger");
    patternState = EscapeState;
}

void NunuZombieComponent::FollowDoctor() {
    // The ending runs from DeathState through OnDoctorEvent to OnCreateDieObject. The camera
    // follows the doctor from DoctorState on, but his distance counts only in EscapeState: with
    // the camera at 100 he must pass 120. escaped_ then stays set, so EndBossEnding is called
    // once.
    if (patternState == DeathState || escaped_) return;
    const Vec3 doctor = DoctorObject->Position();
    escaped_ = patternState == EscapeState && doctor.x > GamePlaySystem::instance->TargetCameraPosition() + kDoctorGone;
    if (escaped_) return MonsterManager::instance->EndBossEnding();
    CameraManager::instance->SetCamera(doctor, kDoctorShotSize, 0.01f);
}
