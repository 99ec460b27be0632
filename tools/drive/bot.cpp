/*
 * Plays a running stage by tapping its widgets. Play loops until an outcome or its time limit, and
 * while the stage is on, it lets Act decide before every tick. Act takes a target from the finders
 * above it; PlanSwing uses AimHeight to turn that target into a moment to press, which waits in
 * swingAt_. The times that hold back swings and pitches are scaled clock time, whereas Play's
 * limit is unscaled.
 */
#include "drive/bot.h"

#include "drive/command.h"
#include "drive/driver.h"
#include "drive/widgets.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "presentation/ui/gui_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"
#include "waves/block_object_component.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"
#include "zombies/zombiehead_component.h"

namespace {

// What a player learns by feel: how a pitch falls, how a hit flies, and how long the bat takes to come round.
constexpr float kDropGravity = 16.8f, kFlightGravity = 36.4f;  // units per second squared
constexpr float kFlightSpeed = 59;                             // units per second
// Also the level leg of the launch direction in AimHeight, so a pitch hit higher flies off more
// steeply.
constexpr float kBatReach = 4.3f;                              // units from the bat's pivot to a pitch
constexpr float kLowestAim = -1, kHighestAim = 2.3f;           // units above the middle of the zone
constexpr Vec2 kHalfZone{2, 2.5f};
constexpr float kSwingLeadSeconds = 0.08f, kSwingSeconds = 0.35f, kPitchSeconds = 0.9f;
/// Units right of the camera: the edge of the picture, and where a zombie is worth the special skill.
constexpr float kSight = 32, kDanger = -8;
constexpr float kUnbreakableHealth = 10000;
/// Units either side of a citizen within which nothing is aimed at.
constexpr float kCitizenBerth = 12;

float CameraX() {
    return GamePlaySystem::instance->TargetCameraPosition();
}

// The zone moves with the camera, so its place is worked out anew at each call and must not be
// kept across ticks.
Vec2 Zone() {
    return {CameraX() - GamePlaySystem::kZoneOffset, GamePlaySystem::kZoneY};
}

bool IsCitizen(const ZombieController& zombie) {
    return zombie.CurrentMonsterData.Type == MonsterType::HUMAN;
}

// The leftmost point in view wins, not the one closest to the zone: points up to 3 units left of
// the zone's middle still count, and anything further left is past hitting. Empty if no point is
// in view.
std::optional<Vec2> Nearest(const std::vector<Vec2>& points) {
    std::optional<Vec2> nearest;
    for (const Vec2& point : points) {
        const bool inView = point.x > Zone().x - 3 && point.x < CameraX() + kSight;
        if (inView && (!nearest || point.x < nearest->x)) nearest = point;
    }
    return nearest;
}

std::optional<Vec2> NearestZombie() {
    std::vector<Vec2> heads;
    for (const auto& zombie : MonsterManager::instance->LiveZombies()) {
        if (zombie->destroy || IsCitizen(*zombie)) continue;
        // Aims one unit below the middle of the head's body; a zombie without a head or a body is
        // aimed at by its own position.
        const Ref<Body> head = zombie->ZombieHeadScript ? zombie->ZombieHeadScript->GetBody() : nullptr;
        heads.push_back(head ? head->Position() - Vec2(0, 1) : Vec2(zombie->Position()));
    }
    return Nearest(heads);
}

/// What a ball or a blast aimed near a citizen would knock her down with: all but the barrier she waits at.
bool IsInCitizensWay(const BlockObjectComponent& block) {
    return block.Name() != "Barrier";
}

/// A player soon learns not to aim at what stands near a citizen.
bool IsNearCitizen(Vec2 point) {
    return std::ranges::any_of(MonsterManager::instance->LiveZombies(), [&](const Ref<ZombieController>& zombie) {
        return !zombie->destroy && IsCitizen(*zombie) && std::abs(zombie->Position().x - point.x) < kCitizenBerth;
    });
}

std::optional<Vec2> NearestBlock() {
    std::vector<Vec2> middles;
    for (const auto& block : MonsterManager::instance->AllBlocks()) {
        const Ref<Body> body = block->GetComponentInChildren<Body>();
        if (body && block->IsActive() && !block->destroy && block->Health < kUnbreakableHealth &&
            !(IsInCitizensWay(*block) && IsNearCitizen(body->Position())))
            middles.push_back(body->Position());
    }
    return Nearest(middles);
}

bool IsUnderAttack() {
    return std::ranges::any_of(MonsterManager::instance->LiveZombies(), [](const Ref<ZombieController>& zombie) {
        return zombie->AttackStart() && !zombie->destroy && zombie->Position().x <= Zone().x;
    });
}

/// How far above the zone's middle a pitch must be hit to pass nearest the target.
float AimHeight(Vec2 target) {
    // Kept at 1 or more, so that a target at or behind the zone still gives a positive flight
    // time.
    const float distance = std::max(target.x - Zone().x + 1, 1.0f);
    float best = 0, leastMiss = INFINITY;
    // Tries each height in steps of 0.05 and keeps the least miss, the lower height on a tie. For
    // a distance of 21 and a height of 2.15, the ball climbs 10.5 units, flies about 0.4 s and
    // falls about 2.9, so it passes some 9.8 above the zone's middle. Within powerRatio of the
    // middle it flies straight, without the fall.
    for (float height = kLowestAim; height <= kHighestAim; height += 0.05f) {
        const Vec2 direction = glm::normalize(Vec2(kBatReach, height));
        const float seconds = distance / (kFlightSpeed * direction.x);
        const bool powerShot = std::abs(height) < GamePlaySystem::instance->powerRatio;
        const float fall = powerShot ? 0 : kFlightGravity * seconds * seconds / 2;
        const float miss = std::abs(Zone().y + height + distance * direction.y / direction.x - fall - target.y);
        if (miss >= leastMiss) continue;
        leastMiss = miss;
        best = height;
    }
    return best;
}

}  // namespace

Bot::Outcome Bot::Play(float limitSeconds) {
    const double end = Clock::UnscaledTime() + limitSeconds;
    while (Clock::UnscaledTime() < end) {
        const GameReason reason = MainRoot::CurrentGame();
        if (reason == GameReason::Success) return Outcome::Success;
        if (reason == GameReason::Failed) return Outcome::Failed;
        if (GUIManager::instance->IsOpen(GUIPrefabName::UIMainDungeonReward)) return Outcome::WaveCleared;
        if (MainRoot::CurrentScene() == SceneReason::MainGameCinemaScene) {
            // Dialogues go on with a tap anywhere.
            driver_.Tap(Vec2(driver_.Options().size) / 2.0f);
            driver_.Wait(0.4f);
        } else if (reason == GameReason::StartGame) {
            Act();
        }
        driver_.Tick();
    }
    return Outcome::TimedOut;
}

void Bot::Act() {
    // ThrownBallIsDue stands first so that it runs even when a planned swing is due: it also
    // records where the thrown balls are. While a plan is pending, nothing below is done.
    if (ThrownBallIsDue() || (swingAt_ && Clock::Time() >= *swingAt_)) return Swing();
    if (swingAt_) return;

    const auto zombie = NearestZombie();
    const auto target = zombie ? zombie : NearestBlock();
    for (const auto& ball : BaseballManager::instance->ActiveBaseballList()) {
        // Balls that CreateMonster() marks are left to ThrownBallIsDue.
        if (!ball->DropBaseball() || ball->CreateMonster()) continue;
        // Without a target it aims at a point level with the zone's middle, 32 units to the right.
        // The first ball that can still be hit in time settles the plan.
        if (const auto seconds = PlanSwing(*ball, target.value_or(Zone() + Vec2(kSight, 0)))) {
            swingAt_ = Clock::Time() + *seconds + random_.Range(-slop_, slop_);
            return;
        }
    }
    // No return follows, so a swing and a pitch may come in the same call.
    if (zombie && zombie->x < CameraX() + kDanger && SkillManager::instance->IsSlotActive(SkillSlot::kSpecial) &&
        SkillManager::instance->Find(SkillSlot::kSpecial)->Enabled) {
        Touch("UIMainGame/SpecialSkillButton");
    }
    if (IsUnderAttack() && Clock::Time() >= swingFreeAt_) Swing();
    if (target && Clock::Time() >= pitchFreeAt_) Pitch();
}

// Tries the slots from the last down to the default one and stops at the first whose button takes
// the touch. If none does, pitchFreeAt_ stays as it is and the next call tries again.
void Bot::Pitch() {
    for (int slot = SkillSlot::kLastBall; slot >= SkillSlot::kDefaultBall; --slot) {
        if (!SkillManager::instance->IsSlotActive(slot) || !Touch(fmt::format("UIMainGame/Button{}", slot).c_str()))
            continue;
        pitchFreeAt_ = Clock::Time() + kPitchSeconds;
        return;
    }
}

std::optional<float> Bot::PlanSwing(const BaseballController& ball, Vec2 target) const {
    const float drop = ball.currentPosition.y - (Zone().y + AimHeight(target));
    if (drop <= 0 || ball.ballVelocity().y > 0) return std::nullopt;
    const float speed = -ball.ballVelocity().y;
    // Solves drop = speed * t + gravity * t² / 2 for t, then takes off the time the bat needs.
    // From rest with a drop of 2.1: sqrt(2 * 16.8 * 2.1) = 8.4, 8.4 / 16.8 = 0.5 s, so the press
    // is due in 0.42 s.
    const float seconds =
        (std::sqrt(speed * speed + 2 * kDropGravity * drop) - speed) / kDropGravity - kSwingLeadSeconds;
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

bool Bot::ThrownBallIsDue() {
    bool due = false;
    std::map<const BaseballController*, Vec2> seen;
    for (const auto& ball : BaseballManager::instance->ActiveBaseballList()) {
        if (!ball->CreateMonster() || ball->IsHit()) continue;
        const Vec2 position = seen[ball] = ball->Position();
        // A ball seen for the first time has no step to judge its speed by, so it is only
        // recorded.
        if (!lastSeen_.contains(ball)) continue;
        const float lead = kSwingLeadSeconds + random_.Range(-slop_, 0.0f) / 2;
        // Carries the ball's last step on for the lead time: a step of 0.5 units and a lead of
        // four ticks look 2 units ahead. The result is relative to the zone's middle.
        const Vec2 ahead = position + (position - lastSeen_[ball]) * (lead / Clock::kTickSeconds) - Zone();
        due |= std::abs(ahead.x) < kHalfZone.x && std::abs(ahead.y) < kHalfZone.y;
    }
    lastSeen_ = std::move(seen);
    // Tested last, so that positions are recorded even while the bat is not free.
    return due && Clock::Time() >= swingFreeAt_;
}

void Bot::Swing() {
    swingAt_.reset();
    swingFreeAt_ = Clock::Time() + kSwingSeconds;
    Touch("UIMainGame/SwingButtonSprite");
    // A ball that is about to be hit must not be planned for again.
    driver_.Wait(kSwingLeadSeconds);
    // Ticks have passed unrecorded during the touch and the wait, so a step from the old positions
    // would look too fast.
    lastSeen_.clear();
}

// A touch that succeeds lets the game run on, since Tap ticks it; state read before the call may
// be out of date after it.
bool Bot::Touch(const char* widget) {
    const auto found = FindWidget(widget);
    if (!found || !found->tappable) return false;
    driver_.Tap(TouchPointOf(widget));
    return true;
}

std::string_view ToString(Bot::Outcome outcome) {
    // In the order of the enum's values, which index it.
    constexpr std::string_view kNames[] = {"Success", "Failed", "WaveCleared", "TimedOut"};
    return kNames[static_cast<size_t>(outcome)];
}

namespace {

const Command kBot("bot", [](Driver& driver, Words& words, Json& answer) {
    const double start = Clock::UnscaledTime();
    // The slop is given in milliseconds. Adding the ticks gives a later bot other mistakes, while
    // the same script still repeats exactly.
    Bot bot(driver, words.Next<float>() / 1000, driver.Options().seed + Clock::Ticks());
    answer["result"] = ToString(bot.Play(words.NextOr(300.0f)));
    answer["seconds"] = Clock::UnscaledTime() - start;
});

}  // namespace
