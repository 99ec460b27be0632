/*
 * Runs the rival batter's fight. OnFrame brings him to stopPosition, wakes his pitcher, and from
 * then on has WatchBalls look over the active balls. Pitches and counter-swings both go through
 * SwingEvent to Bat, which chooses the direction, may make a power shot or a zombie carrier, and
 * marks the ball as batted. Head hits run through HeadDamage and the skill effects to
 * zombieHealth. The pitcher is a separate object, so OnDestroy has to remove him too.
 */
#include "zombies/bosses/mike_zombie_component.h"

#include "data/tables/ball_kind.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "zombies/bosses/throw_zombie_component.h"

REGISTER_COMPONENT(MikeZombieComponent);

namespace {

constexpr Vec3 kParkingPlace(0, 160, 0);
/// His hitting zone; x is from him.
constexpr Rect kZone{-5.9f, -8, 3, 9.8f};
constexpr float kPopUpHeight = 5.3f;
constexpr float kPopUpRadians = 0.63f;
constexpr Vec2 kPopUpDirection(-0.15000005f, 0.98868597f);
constexpr int kBoxedMonsterID = 100;
constexpr float kCounterPauseSeconds = 0.5f;
constexpr float kPowerShotBand = 0.1f;
constexpr float kImpulse = 800 * 1.3f;
constexpr float kFlightGravityScale = 1.3f;
constexpr float kFlightRestitution = 0.2f;

}  // namespace

void MikeZombieComponent::Describe(Schema& schema) {
    BasicZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(batTrans, pitcher_, counterProb, spawnZombieProb, hitBallPos);
}

void MikeZombieComponent::OnSetUp() {
    BasicZombieComponent::OnSetUp();
    SetTrigger("RunTrigger");
    // The pitcher gets his pointer back to the batter before Start runs, then stays inactive at
    // the parking place until the run-in ends.
    throwZombieController = pitcher_.Instantiate(kParkingPlace)->GetComponent<ThrowZombieComponent>();
    throwZombieController->mikeController = this;
    throwZombieController->Start();
    throwZombieController->SetActivate(false);
    if (PlayerDataSettings::instance) bat_.Show("BAT_L_4", batTrans);
}

void MikeZombieComponent::OnDestroy() {
    BasicZombieComponent::OnDestroy();
    if (throwZombieController) throwZombieController->Remove();
}

void MikeZombieComponent::OnFrame() {
    // Flight and burning come before the health check, because they must still advance once he is
    // dead and the rest is skipped.
    if (explosionAnim) UpdateFlight();
    if (destroy && fireStatus.fire) EndBurn();
    if (!activateMonster || zombieHealth <= 0 || victory) return;
    ZombieController::OnFrame();

    if (!runEnd && Position().x <= stopPosition) {
        runEnd = true;
        SetTrigger("RunEndTrigger");
        GetObject()->SetXY({stopPosition, Position().y});
        throwZombieController->SetActivate(true);
    }
    if (!IsRunning() || destroy) return;
    WatchBalls();
    // Once set, victory makes the early return above end the ball watching, so the trigger fires
    // once.
    victory = !explosionAnim && MainRoot::CurrentGame() == GameReason::Failed;
    if (victory) SetTrigger("VictoryTrigger");
}

void MikeZombieComponent::ThrowEvent() {
    // At 5.3 a pitch pops up from anywhere in the zone: even at its left edge, 5.9 from him,
    // atan2(5.3, 5.9) is about 0.73, over the 0.63 limit in Bat, and a nearer ball gives a steeper
    // angle.
    if (Random::Value() < spawnZombieProb) hitBallPos = kPopUpHeight;
}

void MikeZombieComponent::WatchBalls() {
    for (const auto& ball : BaseballManager::Balls(BaseballManager::instance->ActiveBaseballList())) {
        if (ball->IsHit()) continue;
        // Bat sets both CreateMonster and BaseballHit, so a countered ball drops out of both
        // branches and starts no further swing.
        if (ball->CreateMonster()) {
            if (!ball->BaseballHit() && ball->Position().y <= hitBallPos + GamePlaySystem::kZoneY)
                SwingEvent(hitBallPos);
        } else if (hitBallDelay <= 0 && IsInZone(*ball)) {
            // The pause starts before the draw, so a refused chance also costs half a second.
            // Otherwise a ball crossing the zone would get a new draw each frame, and a counter
            // would be far likelier than counterProb.
            hitBallDelay = kCounterPauseSeconds;
            if (Random::Value() < counterProb) SwingEvent({});
        }
    }
    hitBallDelay -= Clock::Delta();
}

bool MikeZombieComponent::IsInZone(const BaseballController& ball) const {
    return kZone.Contains(ball.BaseballBody()->Position() - Vec2(Position().x, 0));
}

void MikeZombieComponent::SwingEvent(std::optional<float> degree) {
    SetTrigger("SwingTrigger");
    for (const auto& ball : BaseballManager::Balls(BaseballManager::instance->ActiveBaseballList())) {
        if (ball->IsHit() || !IsInZone(*ball)) continue;
        Bat(*ball, degree.value_or(ball->BaseballBody()->Position().y - GamePlaySystem::kZoneY), degree.has_value());
    }
}

void MikeZombieComponent::Bat(BaseballController& ball, float degree, bool mayCarryZombie) {
    Body& body = *ball.BaseballBody();
    ball.SetCreateMonster(true);
    body.SetCategory(BaseballController::kZombieCategory);
    body.SetMask(BaseballController::kThrownMask);

    // He bats to the left, so x is negated to measure the angle up from that side. A ball 4 to his
    // left at degree 3 heads along (-0.8, 0.6) at 0.64, just over the limit, and takes the fixed
    // pop-up direction instead.
    Vec2 direction = glm::normalize(Vec2(body.Position().x - Position().x, degree));
    const float angle = std::atan2(direction.y, -direction.x);
    if (angle >= kPopUpRadians) {
        direction = kPopUpDirection;
        if (mayCarryZombie) ball.SpawnZombieID = kBoxedMonsterID;
    }

    // Near-level contact makes a power shot, which flies without gravity at twice the impulse,
    // 2080 instead of 1040.
    if (!ball.IsPowerShot() && std::abs(degree) < kPowerShotBand) {
        ball.SetIsPowerShot(true);
        ball.CurrentSkillParam.IsPowerShot = true;
        ball.AddTrailEffect("powershot_trail");
    }
    if (ball.IsPowerShot()) ParticleSystemManager::instance->SpawnParticleSystem("shot_effect", ball.Position());
    PlaySound(ball.IsPowerShot() ? "hitting_baseball_power"
              : degree >= 1      ? "hitting_baseball_high"
              : degree > -1      ? "hitting_baseball_mid"
                                 : "hitting_baseball_low");

    body.SetGravityScale(ball.IsPowerShot() ? 0 : kFlightGravityScale);
    body.SetRestitution(kFlightRestitution);
    body.ResetMotion();
    ball.BaseballImpulse = direction * kImpulse * (ball.IsPowerShot() ? 2.0f : 1.0f);
    ball.SetUpdateLinearImpulse(true);
    if (!mayCarryZombie) Log::Info("counter : {} {} {}", angle, ball.BaseballImpulse.x, ball.BaseballImpulse.y);
    ball.SetBaseballHit(true);
}

float MikeZombieComponent::HeadDamage(SKillParameters& skillParam, const Hit& hit) {
    const Vec2 speed = glm::abs(hit.fA.GetBody()->Velocity());
    const SKillParameters& bat = PlayerDataSettings::CurrentBat().CurrentParameters();
    float damage = speed.x + speed.y + std::abs(hit.fB.GetBody()->Velocity().y) +
                   SkillManager::instance->GetBaseballLinearDamage(skillParam, this, nullptr) +
                   std::max(PlayerDataSettings::CurrentPlayer().CurrentParameters().AddHitAllBaseballDamage, 0.0f);

    float ratio = std::max(bat.AddDamageRatio, 0.0f);
    if (skillParam.MainType == BallKind::kDefault) {
        ratio += std::max(PetDataSettings::CurrentPet().CurrentParameters().AddDefaultBallDamageRatio, 0.0f);
    }
    // With a base of 40 and a ratio of 0.25 the damage is 50. A penetrating ball with a reduction
    // of 20 does the full 50 on its first counted hit and 40 on later ones, since the count is
    // raised after the comparison.
    damage += damage * ratio;
    if (skillParam.MainType == BallKind::kPenetration && skillParam.PenetrationCount++ > 0) {
        damage -= damage * skillParam.PenetrationDamageReduction / 100;
    }
    if (bat.LifeStealRatio > 0) PlayerManager::instance->SetAddPlayerHealth(damage * bat.LifeStealRatio);
    return damage;
}

void MikeZombieComponent::OnHeadHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    float damage = HeadDamage(skillParam, hit);
    SetSlowSkill(skillParam);
    SetFireDealSkill(skillParam);
    SetPoisonDealSkill(skillParam);
    SetCureSkill(skillParam, damage);
    Log::Info("head : {}", damage);
    // Life steal and the cure skill have already used the exact value; health drops by whole
    // points, 12.6 as 13.
    damage = RoundToInt(damage);
    zombieHealth -= damage;

    if (zombieHealth <= 0) {
        if (!IsHeadKillSilent(damage)) PlaySound(CurrentMonsterData.DeathSoundName);
        zombieHealth = zombieHeadHealth = 0;
        return DeathEvent(true, damage, hit);
    }
    ShowHit(Part::Head);
    skillParam.IsBigBall ? Knock(Position().x < baseballPos.x) : OnHitHead(damage, hit);
}
