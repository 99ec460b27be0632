/*
 * Drives a walking powder barrel through three ways of ending: a fuse that burns down, a rolling
 * barrel set off by a touch, and a blast at the batter. Hits, fire and blasts set flags and light
 * the fuse, and OnFrame counts it down. These paths meet in DeathEvent, which either lights the
 * fuse for a head kill or blows the barrel up through Boom. The flag destroy closes the whole
 * sequence, so it has to be set before the surroundings are blown up.
 */
#include "zombies/special/barrel_zombie_component.h"

#include "data/tables/ball_kind.h"
#include "data/tables/skill_parameters.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "presentation/effects/particle_system_manager.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(BarrelZombieComponent);

namespace {

constexpr Color boomStartColor = Color::Grey(0.5f);
constexpr Color boomEndColor{0.91f, 0.46f, 0.46f};
constexpr float kBarrelRadius = 2;
constexpr float kFuseSeconds = 3;
/// The fuse blinks faster each second, and a rolling barrel blinks until something sets it off.
constexpr float kBlinkSeconds[] = {0, 0.25f, 0.15f, 0.05f, 0.2f};
// Both index kBlinkSeconds. Stages 1 to 3 follow the fuse's clock, while stage 4 lies beyond the
// last timed one, so that BoomUpdate finds no next step for it.
constexpr int kLastFuseStage = 3, kRollingStage = 4;
/// The impulse of a blast at its very place, and the most that it is given.
constexpr float kThrowImpulse = 400, kMostThrowImpulse = 250;

}  // namespace

void BarrelZombieComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(BarrelBone, BarrelTrans, HitCount);
    DESCRIBE_METHOD(OnBarrelDieEvent);
}

void BarrelZombieComponent::OnSetUp() {
    SpecialZombieComponent::OnSetUp();
    stopPosition = StopLine();
    zombieAnimator->SetInteger("HitCount", HitCount);
}

// BoomUpdate can blow the barrel up, so destroy is tested after it, and removal starts counting in
// the same frame. The exchange on attack lets the stop line trigger the attack a single time, and
// has already set the flag when DeathEvent asks whether to pay.
void BarrelZombieComponent::OnFrame() {
    if (!activateMonster) return;
    ZombieController::OnFrame();
    if (destroyBoomEvent) BoomUpdate();
    if (destroy) return CountDownRemoval();
    if (Position().x < stopPosition && !std::exchange(attack, true)) OnAttackEvent(0);
}

// Angle is distance over radius, in degrees: 4 units to the left turn the barrel by 4 / 2 = 2
// radians, about 115 degrees. A thrown barrel is left alone.
void BarrelZombieComponent::OnAfterFrame() {
    if (explosion) return;
    SetDepth(kMidStreetZ);
    // Turned by the way covered, so that it never slides, whatever clip is playing.
    BarrelBone->SetLocalAngle(-Position().x / kBarrelRadius * kRadToDeg);
}

void BarrelZombieComponent::OnDestroy() {
    SpecialZombieComponent::OnDestroy();
    fireParticle.Release();
}

// Lighting it again restarts the three seconds but keeps the blink stage already reached. The old
// flame is released first, so that two don't burn at once.
void BarrelZombieComponent::BoomEvent() {
    destroyBoomEvent = true;
    destroyBoomDelaySec = kFuseSeconds;
    fireParticle.Release();
    fireParticle = ParticleSystemManager::instance->SpawnParticleSystem("barrelzom_fire", BarrelTrans, Vec3(0),
                                                                        kFuseSeconds, true, true);
    Paint(boomStartColor);
}

void BarrelZombieComponent::BoomUpdate() {
    destroyBoomDelaySec -= Clock::Delta();
    // With 3 seconds on the fuse, stage 1 starts in the first frame, stage 2 once less than 2
    // seconds are left and stage 3 once less than 1 is left. At zero it explodes. A rolling
    // barrel, at stage 4, matches neither branch and just goes on blinking.
    if (destroyBoomCount < kLastFuseStage && destroyBoomDelaySec < kFuseSeconds - destroyBoomCount) {
        SetFuseStage(destroyBoomCount + 1);
    } else if (destroyBoomCount == kLastFuseStage && destroyBoomDelaySec <= 0) {
        destroyBoomDelaySec = 0;
        destroyBoomEvent = false;
        return DeathEvent(false, 0, {});
    }
    destroyBoomBlinkDelay += Clock::Delta();
    if (destroyBoomBlinkDelay <= destroyBoomCurrentDelay) return;
    destroyBoomBlinkDelay = 0;
    destroyBoomAni = !destroyBoomAni;
    Paint(destroyBoomAni ? boomEndColor : boomStartColor);
}

void BarrelZombieComponent::SetFuseStage(int stage) {
    destroyBoomCount = stage;
    destroyBoomCurrentDelay = kBlinkSeconds[stage];
}

void BarrelZombieComponent::Boom() {
    // Set before the blast, so that a blast or death coming back to this barrel while its
    // neighbours are hit returns at once.
    destroy = die = true;
    destroyBoomEvent = false;
    destroyDealySec = 0;
    fireParticle.Release();
    EffectDeath();
    PlaySound("bomb_explode");
    BlowUpSurroundings();
}

void BarrelZombieComponent::EffectDeath() {
    SpecialZombieComponent::EffectDeath();
    ParticleSystemManager::instance->SpawnParticleSystem(CurrentMonsterData.DeathParticleName, BarrelBone->Position());
}

void BarrelZombieComponent::SetOff() {
    PlaySound(CurrentMonsterData.DeathSoundName);
    DeathEvent(false, 0, {});
}

void BarrelZombieComponent::OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    if (part != Part::Body) return SpecialZombieComponent::OnBallHit(part, skillParam, baseballPos, hit);
    if (rolling) return SetOff();
    // The fire ball that enrages it stops at the next line and doesn't wear the barrel down as
    // well.
    if (!rage) SetFireDealSkill(skillParam);
    if (rage) return;
    // The animator has the new count before OnHitBody fires its trigger. Body hits cost wear
    // instead of health, hence the damage of 0.
    zombieAnimator->SetInteger("HitCount", --HitCount);
    ShowHit(part);
    OnHitBody(0, hit);
}

void BarrelZombieComponent::OnHitBody(float damage, const Hit& hit) {
    if (rolling) return;
    if (HitCount <= 0) {
        rolling = die = true;
        BoomEvent();
        SetFuseStage(kRollingStage);
        ZombieHeadScript->Retire();
    }
    SetTrigger("HitBodyTrigger");
}

void BarrelZombieComponent::OnHitHead(float damage, const Hit& hit) {
    if (!rolling) SetTrigger("HitHeadTrigger");
}

void BarrelZombieComponent::SetFireDealSkill(const SKillParameters& skillParam) {
    if (skillParam.MainType != BallKind::kFire) return;
    BoomEvent();
    rage = true;
    SetTrigger("RageTrigger");
}

// Falls off evenly from 1 at the centre to 0 at the radius and beyond. A radius of 0 gives 0
// instead of a division by zero.
float BarrelZombieComponent::GetPercent(float distance, float radius) {
    return radius > 0 ? Clamp01(1 - distance / radius) : 0;
}

void BarrelZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    if (destroy || explosion) return;
    FlashHitColor();
    LogBlastDamage(damage);
    TakeBlast(radius, baseballPos);
}

void BarrelZombieComponent::SetGrenadeHit(float damage, float radius, Vec2 baseballPos) {
    if (destroy || explosion) return;
    FlashHitColor();
    zombieHealth = 0;
    TakeBlast(radius, baseballPos);
}

void BarrelZombieComponent::TakeBlast(float radius, Vec2 baseballPos) {
    if (rolling) return SetOff();
    // A fuse that already burns keeps the time it has left.
    if (!destroyBoomEvent) BoomEvent();
    // The push reaches twice as far as the radius. For a radius of 5, a barrel 5 away gets 0.5 *
    // 400 = 200, and one 2 away would get 320 but is held to 250.
    const float share = GetPercent(glm::distance(Trunk().Position(), baseballPos), 2 * radius);
    const Vec2 push = PushFrom(baseballPos, std::min(share * kThrowImpulse, kMostThrowImpulse));
    FlyDeathEvent({push.x, std::abs(push.y)}, false);
}

void BarrelZombieComponent::DeathEvent(bool targetHead, float damage, const Hit& hit) {
    if (destroy) return;
    RetireParts();
    if (targetHead) {
        BoomEvent();
        OnDeath(true, damage, hit);
    } else {
        Boom();
    }
    // A head kill pays here and comes back when its fuse runs out, so paid_ keeps it from paying
    // twice. A barrel that reached the batter has attack set and pays nothing.
    if (!attack && !std::exchange(paid_, true)) ZombieKillEvent(targetHead, damage);
}

// Pays nothing itself: the lit fuse goes on burning in flight, and its end brings the kill through
// DeathEvent.
void BarrelZombieComponent::FlyDeathEvent(Vec2 vel, bool left) {
    if (destroy) return;
    RetireParts();
    ZombieBodyScript->ActiveSimpleExplosion(vel);
    OnDeath(false, 0, {});
    explosion = explosionAnim = true;
}

void BarrelZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    // An enraged barrel keeps its own clip and its head, though the kill still goes into the
    // collection.
    if (rage) return;
    if (targetHead && damage >= kBeheadingDamage) Behead(hit);
    SetTrigger("DeathTrigger0");
}

void BarrelZombieComponent::OnAttackEvent(int param) {
    DeathEvent(false, 0, {});
    StrikeBatter();
}
