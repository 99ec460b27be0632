/*
 * Runs a golden target back and forth between the stop line and the right edge of the view, paying
 * out gold as it is hurt. Damage handlers note the health before a hit and pass it to
 * PayInstalment, and ZombieKillEvent pays what is left. Movement is a cycle of running, resting
 * and turning, steered by isRun, isHit, isLeft and turnDelayTime and mirrored to the animator.
 * When limitTime runs out, Leave switches it for good to a departure that ends without a kill.
 */
#include "zombies/special/gold_zombie_component.h"

#include "data/state/client_data_settings.h"
#include "data/tables/skill_parameters.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/object_particle_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"

REGISTER_COMPONENT(GoldZombieComponent);

namespace {

constexpr int kTenths = 10;
constexpr float kInstalmentRate = 0.1f;
/// The last three tenths of its health pay only with the kill.
constexpr float kLastInstalmentRate = 0.7f;
constexpr int kGoldPerCoin = 10;
constexpr float kCoinSoundDelaySeconds = 0.25f;

constexpr float kRestSeconds = 5;
constexpr int kFewestStrides = 2, kMostStrides = 6;
/// From the camera.
constexpr float kRightEdge = 32;
/// So near the end of its time, a hit no longer turns it.
constexpr float kNoTurnSeconds = 3;
constexpr float kVanishSeconds = 0.2f;
constexpr int kLeavingHit = 2;
constexpr float kActEnd = 0.99f;

}  // namespace

void GoldZombieComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(limitTime, turnRate, destroyPosition);
    DESCRIBE_METHOD(OnStepSoundEvent);
}

void GoldZombieComponent::OnSetUp() {
    SpecialZombieComponent::OnSetUp();
    currentDropGold = 0;
    goldDropHealthRate = kInstalmentRate;
    // Taken after the base set-up, as the full health against which the instalments are measured.
    maxHealthValue = zombieHealth;
    spawnCoin = true;
    SetHeading(true);
}

bool GoldZombieComponent::Hurt(float damage) {
    // The exchange lowers the health and hands over the old value in one step, so PayInstalment
    // sees both sides of the hit.
    PayInstalment(std::exchange(zombieHealth, zombieHealth - damage));
    return zombieHealth <= 0;
}

// With 100 health and 100 gold, a hit from 100 to 85 passes the mark at 90 and pays 10, and the
// next mark is 80. A hit from 100 to 50 also pays a single 10, however many marks it skips. Marks
// go down to 30, and a hit that starts below that pays nothing here.
void GoldZombieComponent::PayInstalment(float healthBefore) {
    const auto leftAfter = [this](float rate) { return maxHealthValue * (1 - rate); };
    if (healthBefore < leftAfter(kLastInstalmentRate) || zombieHealth > leftAfter(goldDropHealthRate)) return;
    const int instalment = CurrentMonsterData.DropGold / kTenths;
    // The last of the gold is the kill's to pay.
    if (currentDropGold + instalment >= CurrentMonsterData.DropGold) return;
    goldDropHealthRate = std::min(goldDropHealthRate + kInstalmentRate, kLastInstalmentRate);
    Pay(instalment);
}

void GoldZombieComponent::Pay(int gold) {
    currentDropGold += gold;
    ClientDataSettings::instance->AddGold(gold);
    const Vec3 place(Position().x, Position().y + 1, GetObject()->LocalPosition().z - 8);
    // The gold is credited in full above; the coins are for show, one for each whole ten and at
    // least one. So 35 gold shows 3 coins.
    for (int coin = 0; coin < std::max(gold / kGoldPerCoin, 1); ++coin) {
        ObjectParticleManager::instance->SpawnCoinObjectParticle(place);
    }
    SoundManager::instance->PlaySound("coin_drop", false, kCoinSoundDelaySeconds);
}

void GoldZombieComponent::ZombieKillEvent(bool targetHead, float damage) {
    // Instalments of 70 out of 100 leave 30 for the kill, and what integer division cut from them
    // is made up here too.
    if (const int rest = CurrentMonsterData.DropGold - currentDropGold; rest > 0) Pay(rest);
    EndEffectsOfTheLiving();
    AwardScore(targetHead && damage >= kBeheadingDamage);
}

void GoldZombieComponent::EffectDeath() {
    SpecialZombieComponent::EffectDeath();
    PlaySound("zombie_ghost");
}

void GoldZombieComponent::OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    if (destroy) return;
    // It is gold all over: every hit counts as one on the head.
    const std::optional<float> damage = RollBallDamage(Part::Head, skillParam, hit);
    if (!damage) return;
    // Kept because TakeDamage changes the health. A killing hit may still pay an instalment first,
    // and the kill then pays the smaller rest.
    const float before = zombieHealth;
    TakeDamage(part, *damage);
    PayInstalment(before);
    if (zombieHealth > 0) {
        ShowHit(part);
        return HitEvent();
    }
    // The damage was rolled as for the head, but the part really hit decides whether this is a
    // head kill.
    const bool targetHead = part != Part::Body;
    if (!targetHead || !IsHeadKillSilent(*damage)) PlaySound(CurrentMonsterData.DeathSoundName);
    zombieHealth = zombieHeadHealth = 0;
    DeathEvent(targetHead, *damage, hit);
}

void GoldZombieComponent::FireDamageEvent(float damage) {
    if (destroy) return EndBurn();
    const float before = zombieHealth;
    SpecialZombieComponent::FireDamageEvent(damage);
    // If the burn killed it, the instalment is skipped and payment is left to the kill.
    if (!destroy) PayInstalment(before);
}

void GoldZombieComponent::OnBatHit() {
    if (destroy) return;
    const float damage = SkillManager::instance->CalculateMeleeDamage(zombieArmor);
    if (Hurt(damage)) {
        Perish();
        return DeathEvent(false, damage, {});
    }
    PlaySound(CurrentMonsterData.BodySoundName);
    HitEvent();
}

void GoldZombieComponent::SetMineSkill(SKillParameters& skillParam) {
    if (destroy || !IsPlantedMine(skillParam) || skillParam.Limits <= 0) return;
    --skillParam.Limits;
    const float before = zombieHealth;
    SpecialZombieComponent::SetMineSkill(skillParam);
    if (!destroy) PayInstalment(before);
}

void GoldZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    if (destroy) return;
    FlashHitColor();
    // The result isn't needed, since KnockOrThrow deals with the outcome; the call lowers the
    // health and pays the instalment.
    Hurt(damage);
    KnockOrThrow(baseballPos);
}

void GoldZombieComponent::FlyDeathEvent(Vec2 vel, bool left) {
    if (destroy) return;
    explosion = true;
    RetireParts();
    OnFly(left);
    BecomeCorpse();
    // The kill is paid straight from here, as this path goes through neither DeathEvent nor the
    // base version.
    ZombieKillEvent(false, 0);
}

void GoldZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    SetTrigger("DeathTrigger");
}

void GoldZombieComponent::OnFrame() {
    if (!IsRunning()) return;
    UpdateColors();
    // Gold is all that it ever drops.
    dropBox = 0;
    UpdateCorpse();
    UpdateSlow();
    UpdateBurn();
    if (sirenStatus.enabledSirenSkill) {
        UpdateSiren();
        // Tested again after UpdateSiren, so that the stop is lifted in the very frame in which
        // the siren ends.
        if (!sirenStatus.enabledSirenSkill) SetBool("Stop", false);
    }
    if (destroy) {
        CountDownRemoval();
    } else if (isOver) {
        UpdateLeaving();
    } else {
        UpdateRoaming();
    }
}

void GoldZombieComponent::UpdateRoaming() {
    // The first test keeps a finished timer from firing again: it turns once, then waits until a
    // run or a hit sets the timer anew.
    if (turnDelayTime > 0 && (turnDelayTime -= Clock::Delta()) <= 0) TurnEvent();
    if ((limitTime -= Clock::Delta()) <= 0) return Leave();
    if (IsInState("Run Right") || IsInState("Run Left")) return UpdateRunning();
    if (!isLeft || Position().x > stopPosition) return;
    // The draw gives 0 or 1: half the time it turns round at once, otherwise it is told to stop.
    if (Random::Range(0, 2) == 0) {
        StopEvent();
    } else {
        SetBool("Stop", true);
    }
}

void GoldZombieComponent::UpdateRunning() {
    // Running again means that the hit clip is over, so the next hit may be answered.
    isHit = false;
    // The whole part of the clip's time is the number of strides done. With a runCount of 3 it
    // starts to rest once the time reaches 3.0.
    if (static_cast<int>(zombieAnimator->NormalizedTime()) >= runCount) {
        turnDelayTime = kRestSeconds;
        isRun = false;
    }
    const float rightEdge = GamePlaySystem::instance->TargetCameraPosition() + kRightEdge;
    // Comes before the animator is told, because StopEvent starts a new run and so overrules a
    // rest begun just above.
    if (isLeft ? Position().x < stopPosition : Position().x > rightEdge) StopEvent();
    SetBool("Run", isRun);
}

void GoldZombieComponent::Leave() {
    SetHeading(true);
    isOver = isRun = true;
    SetBool("Over", true);
    SetTrigger("OverTrigger");
    SetBool("Run", true);
    // Becomes a place to the right of the camera, whatever the sign of the setting: -40 or 40 with
    // the camera at 10 gives 50. Leave must run once, as a second call would add the camera again;
    // isOver sees to that.
    destroyPosition = std::abs(destroyPosition) + GamePlaySystem::instance->TargetCameraPosition();
}

void GoldZombieComponent::UpdateLeaving() {
    if (IsInState("Act") && zombieAnimator->NormalizedTime() > kActEnd) SetHeading(!isLeft);
    // It has to run out on the right. No kill is raised here, so gold not yet paid is lost to the
    // player.
    if (Position().x < destroyPosition) return;
    PlaySound("bonus_bgm_end");
    destroyDealySec = kVanishSeconds;
    destroy = true;
}

void GoldZombieComponent::HitEvent() {
    // One reaction at a time, and none while it still faces left in its farewell.
    if (destroy || !zombieAnimator || isHit || (isOver && isLeft)) return;
    isHit = true;
    turnDelayTime = kRestSeconds;
    hitNum = isOver ? kLeavingHit : Random::Range(0, 2);
    zombieAnimator->SetInteger("HitNum", hitNum);
    // Sent before the heading changes, since the animator needs the old side as well as the new.
    SetBool("Left", isLeft);
    SetTrigger("HitBodyTrigger");
    // A resting target that faces left and draws 0 always flees to the right. In other cases
    // turnRate decides, except while it leaves or in its last 3 seconds.
    if (hitNum != 0 || !isLeft || isRun) {
        const bool turns = Random::Value() < turnRate && !isOver && limitTime > kNoTurnSeconds;
        if (turns) SetHeading(!isLeft);
        SetBool("TurnBool", turns);
    } else {
        SetHeading(false);
    }
    // A run under way keeps its number of strides.
    if (!isRun) StartRunning();
}

void GoldZombieComponent::TurnEvent() {
    if (isHit) return;
    SetBool("Left", isLeft);
    if (Random::Value() < turnRate) {
        SetHeading(!isLeft);
        SetTrigger("TurnTrigger");
    } else {
        SetBool("Run", true);
    }
    if (!isRun) StartRunning();
}

void GoldZombieComponent::StopEvent() {
    SetBool("Left", isLeft);
    SetTrigger("TurnTrigger");
    SetHeading(!isLeft);
    StartRunning();
}

void GoldZombieComponent::StartRunning() {
    isRun = true;
    // The upper bound is left out of the draw, so the added 1 makes 6 possible.
    runCount = Random::Range(kFewestStrides, kMostStrides + 1);
}

void GoldZombieComponent::SetHeading(bool left) {
    isLeft = left;
    // "Left" is the way it faced as a turn or hit began; this is the way it runs afterwards.
    SetBool("HeadsLeft", left);
}
