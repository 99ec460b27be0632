/*
 * Spawns the balls and turns a swing into flights. Pitches start at createBallPosition, whose x
 * SetGuide keeps in front of the strike zone. OnSwingEvent takes the balls within reach and sends
 * each through AimAt, JudgePower, PrepareFlight and Launch. That order matters, because the
 * power-shot flag settled by the first two decides the gravity, impulse and effects of the rest,
 * and those of a split ball's fragments.
 */
#include "data/tables/ball_kind.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/random.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/guideline_component.h"
#include "stagerun/skill_manager.h"

namespace {

constexpr float kPitchHeight = 7.2f;
/// In radians: from the first up a hit is a lob, and below the second its aim isn't shown.
constexpr float kEephusAngle = 0.56f, kLowestShownAngle = -0.57f;
// A cosine and sine pair for Turn, about 81 degrees, so a lob goes almost straight up.
constexpr Vec2 kEephusTurn{0.15000005f, 0.98868597f};

constexpr float kImpulse = 800, kSplitImpulse = 100;
constexpr float kPowerFactor = 2, kBigBallFactor = 4.5f, kMachineFactor = 1.3f * kPowerFactor;
constexpr float kFlightRestitution = 0.2f;

// Rotates v by an angle given as its cosine and sine: (1, 0) turned by kEephusTurn becomes about
// (0.15, 0.99).
Vec2 Turn(Vec2 v, Vec2 cosSin) {
    return {v.x * cosSin.x - v.y * cosSin.y, v.y * cosSin.x + v.x * cosSin.y};
}

bool BuffRuns(int slot) {
    return SkillManager::instance->IsSlotActive(slot);
}

void DrawStunLottery(BaseballController& ball) {
    for (const float seconds : {PlayerDataSettings::CurrentPlayer().CurrentParameters().LottoPowerShotStunTime,
                                PetDataSettings::CurrentPet().CurrentParameters().LottoPowerShotStunTime}) {
        // The player's chance comes first, and once the ball is a stun shot the pet's draw is
        // skipped, so the first win sets the duration.
        if (ball.IsStunShot() || seconds <= 0 || Random::Range(0, 2) != 0) continue;
        ball.SetIsStunShot(true);
        ball.SetStunDealySec(seconds);
    }
}

void Launch(BaseballController& ball, Vec2 impulse) {
    // The incoming motion is cleared, so that the flight comes from the new impulse alone.
    ball.BaseballBody()->ResetMotion();
    ball.SetUpdateLinearImpulse(true);
    ball.BaseballImpulse = impulse;
    ball.SetBaseballHit(true);
}

}  // namespace

void GamePlaySystem::OnCreateBaseball(int slot, float dropY) {
    const bool big = BuffRuns(SkillSlot::kBigBall);
    // Only a big ball starts from the caller's height; the others drop from 7.2.
    createBallPosition.y = big ? dropY : kPitchHeight;
    BaseballManager::instance->SpawnBaseball(slot, CreateBallPosition(), big, BuffRuns(SkillSlot::kMagnet));
}

void GamePlaySystem::OnCreateActiveBaseball(const std::string& typeName, float dropY) {
    createBallPosition.y = dropY;
    BaseballManager::instance->SpawnActiveBaseball(typeName, CreateBallPosition(), BuffRuns(SkillSlot::kBigBall),
                                                   BuffRuns(SkillSlot::kMagnet));
}

Ref<BaseballController> GamePlaySystem::OnCreateMonsterBaseball(int slot, Vec3 dropPosition) {
    const auto ball = BaseballManager::instance->SpawnBaseball(slot, dropPosition, false, false);
    if (!ball) return {};
    // Marks the ball as a monster's, with a category and mask to match; OnSwingEvent turns both to
    // the player's side when the bat meets it.
    ball->SetCreateMonster(true);
    ball->BaseballBody()->SetCategory(BaseballController::kZombieCategory);
    ball->BaseballBody()->SetMask(BaseballController::kThrownMask);
    return ball;
}

void GamePlaySystem::OnCreatePitchingBaseball(int slot, Vec3 dropPosition) {
    const auto ball = BaseballManager::instance->SpawnBaseball(slot, dropPosition, false, false);
    if (!ball) return;
    ball->BaseballBody()->SetGravityScale(0);
    ball->BaseballBody()->SetRestitution(kFlightRestitution);
    ball->SetIsPitching(true);
    // Flies level to the right with 800 * 2.6 = 2080, and is marked as hit from the start.
    Launch(*ball, {kImpulse * kMachineFactor, 0});
}

void GamePlaySystem::DrawGuideLine(BaseballController& ball) {
    if (GuideComponent && !MouseTestMode) GuideComponent->DrawGuideLine(ball);
}

void GamePlaySystem::OnSwingEvent() {
    if (advancedMode || !GuideComponent) return;
    BaseballManager& pool = *BaseballManager::instance;
    BaseballManager::Balls struck = pool.ActiveBaseballList();
    // Leaves the balls that are not yet hit and are sensors at the moment of the swing. This works
    // on a copy, so the pool's own list keeps the others.
    std::erase_if(struck, [](BaseballController* ball) { return ball->IsHit() || !ball->IsSensor(); });
    // Handed to the pool with each split. It holds every ball of this swing and grows by each
    // fragment, so that the pool is told which balls are in use.
    BaseballManager::Balls spared = struck;

    for (const auto& ball : struck) {
        Body& body = *ball->BaseballBody();
        if (ball->CreateMonster()) {
            ball->SetCreateMonster(false);
            body.SetUpdateBody(true);
            body.SetIgnoreGravity(false);
            body.SetCategory(BaseballController::kPlayerCategory);
            body.SetMask(BaseballController::kFlightMask);
        }
        // Aiming comes before judging: a lob clears the power-shot flag, and JudgePower may then
        // set it again.
        const Vec2 impulse = AimAt(*ball) * kImpulse;
        // The signed height of the ball above the middle of the zone, 0 being perfect timing.
        JudgePower(*ball, body.Position().y - kZoneY);
        if (ball->IsPowerShot()) DrawStunLottery(*ball);

        // A split ball sends out two fragments, one below its path and one above; other kinds
        // leave the loop at once. For a level hit of (800, 0) they get (800, -100) and (800, 100),
        // and a power shot doubles both parts.
        for (const float offset : {-kSplitImpulse, kSplitImpulse}) {
            if (!ball->Is(BallKind::kSplit)) break;
            const auto fragment = spared.emplace_back(
                pool.SpawnSplitBaseball(ball->Position(), ball->IsBigBall(), ball->IsMagnet(), spared));
            fragment->CloneSkillParam(ball->CurrentSkillParam);
            // Set before PrepareFlight, which reads the fragment's own flag for its gravity and
            // impulse.
            fragment->SetIsPowerShot(ball->IsPowerShot());
            fragment->CurrentSkillParam.IsPowerShot = ball->IsPowerShot();
            if (ball->IsPowerShot()) fragment->AddTrailEffect("powershot_trail");
            if (ball->IsBigBall()) fragment->AddFollowEffect("bigball_effect");
            // A big ball's factor widens the offset with the rest, and the plain offset is added
            // once more: a level hit gives 100 * 4.5 + 100 = 550 upwards beside 3600 forwards.
            const Vec2 spread =
                PrepareFlight(*fragment, impulse + Vec2(0, offset)) + Vec2(0, ball->IsBigBall() ? offset : 0);
            Launch(*fragment, spread);
            pool.PutInPlay(*fragment);
        }
        // Comes after the monster's ball got its flight mask above, so for this kind the ground
        // mask is the one that stays.
        if (ball->Is(BallKind::kPenetration)) body.SetMask(BaseballController::kGroundMask);
        Launch(*ball, PrepareFlight(*ball, impulse));
    }
}

// Measures the ball's angle around a pivot to the left of the guide, from the line between pivot
// and guide, and returns a unit direction. With that line level, a ball 2 out and 1 up lies at
// 0.46 radians and flies along (0.89, 0.45); 1 out and 1 up is 0.79, past 0.56, and becomes a lob.
Vec2 GamePlaySystem::AimAt(BaseballController& ball) {
    const Vec2 guide = GuideComponent->Position(), position = ball.BaseballBody()->Position();
    const Vec2 pivot(guide.x - GuidelineComponent::kPivotOffset, kZoneY);
    const Vec2 level = glm::normalize(guide - pivot);
    // acos gives no sign, so the ball's height supplies it. The clamp is needed because rounding
    // can push the dot product just past 1, where acos yields NaN.
    const float angle = std::copysign(
        std::acos(std::clamp(glm::dot(level, glm::normalize(position - pivot)), -1.0f, 1.0f)), position.y - kZoneY);
    // Hidden first, so that a lob or a very low hit doesn't keep the outline of the hit before.
    GuideComponent->HideOutlineSprite();
    if (angle >= kEephusAngle) {
        ball.SetIsPowerShot(false);
        ball.SetIsEephusBall(true);
        return Turn(level, kEephusTurn);
    }
    const Vec2 direction = Turn(level, {std::cos(angle), std::sin(angle)});
    if (angle >= kLowestShownAngle) GuideComponent->SetOutlineSprite(pivot, direction, angle * kRadToDeg);
    return direction;
}

// A hit is a power shot when the buff runs or when its height lies within the band. The band is
// widened by the player's and the bat's bonuses, where a negative one counts as 0: 0.2 with
// bonuses of 0.1 and -0.3 makes 0.3.
void GamePlaySystem::JudgePower(BaseballController& ball, float hitRatio) const {
    GuideComponent->GuidelineAnim(hitRatio);
    const float band = powerRatio +
                       std::max(PlayerDataSettings::CurrentPlayer().CurrentParameters().AddPowerShotRange, 0.0f) +
                       std::max(PlayerDataSettings::CurrentBat().CurrentParameters().AddPowerShotRange, 0.0f);
    const bool buffed = BuffRuns(SkillSlot::kPowerShot);
    if (buffed || (!ball.IsPowerShot() && std::abs(hitRatio) < band)) {
        ball.SetIsPowerShot(true);
        // Only one that was earned by timing shows a critical number.
        if (!buffed) ball.CurrentSkillParam.IsPowerShot = true;
        ball.AddTrailEffect("powershot_trail");
    }
    ParticleSystemManager::instance->SpawnParticleSystem(ball.IsPowerShot() ? "shot_effect" : "bat_hit01",
                                                         ball.Position());
    // Power decides first, then the height: 1 and up sounds high, -1 and down low, and between
    // them mid.
    SoundManager::instance->PlaySound(ball.IsPowerShot() ? "hitting_baseball_power"
                                      : hitRatio >= 1    ? "hitting_baseball_high"
                                      : hitRatio > -1    ? "hitting_baseball_mid"
                                                         : "hitting_baseball_low");
}

Vec2 GamePlaySystem::PrepareFlight(BaseballController& ball, Vec2 impulse) const {
    Body& body = *ball.BaseballBody();
    // A power shot flies without gravity, even while powerTest puts its own scale on the others.
    body.SetGravityScale(ball.IsPowerShot() ? 0 : powerTest ? gravity : 1);
    body.SetRestitution(kFlightRestitution);
    if (ball.IsBigBall()) body.SetFriction(1);
    // The factors multiply, so a big power shot gets 4.5 * 2 = 9 times the impulse, 7200 for a hit
    // of 800.
    return impulse * (powerTest ? impulseplus : 1) * (ball.IsBigBall() ? kBigBallFactor : 1) *
           (ball.IsPowerShot() ? kPowerFactor : 1);
}
