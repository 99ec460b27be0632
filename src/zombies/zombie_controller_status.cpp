/*
 * Runs the lasting effects on a zombie (slow, burn, poison, stun and siren) and the colours that
 * show them. A setter stores the times and amounts and starts the visuals; the matching update
 * does nothing until its flag is set, then counts with the clock and ends the effect. Burn and
 * poison deal their totals in shares straight to health, past the armour, and can kill. Slow and
 * burn record their paint in `lastColor`, from which the fade back to the zombie's own colour
 * starts.
 */
#include "data/tables/ball_kind.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/skill_parameters.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "zombies/zombie_controller.h"
#include "zombies/zombiehead_component.h"

namespace {

constexpr float kPoisonPulseSeconds = 1;
/// From the head: up, and in front.
constexpr Vec3 kOverhead(0, 3, -3);

// An alpha above 1 marks a table colour as filled in, so it is not an opacity; painting replaces
// it with a real alpha.
bool IsGiven(Color rowColor) {
    return rowColor.a > 1;
}

/// A ball of the effect's own kind starts it on a zombie that is free of it; otherwise it is up to the bat.
const SKillParameters& SourceOf(const SKillParameters& ball, std::string_view kind, bool running) {
    return ball.MainType == kind && !running ? ball : PlayerDataSettings::CurrentBat().CurrentParameters();
}

// An offset of zero still differs from no offset, because the last argument tells whether one was
// given.
ParticleSystemData LoopUnder(std::string_view effect, Object* bone, std::optional<Vec3> offset = {}) {
    return ParticleSystemManager::instance->SpawnParticleSystem(
        effect, bone, offset.value_or(Vec3(0)), ParticleSystemManager::kUsualLifeSeconds, true, offset.has_value());
}

/// This tick's share of a total that is dealt evenly over some seconds.
struct Share {
    float damage;
    /// The share would have passed the total, and was cut down to the rest of it.
    bool reachesTotal;
    /// The time is up; the share is the rest of the total, if any is left.
    bool timeUp;

    bool IsLast() const { return reachesTotal || timeUp; }
};

// With a total of 10 over 1 second and ticks of 0.4, the shares are 4, 4 and 2: the third would
// make 12, so it is cut to what is left. `elapsed` and `dealt` belong to the caller and must start
// at 0 for each new effect. `seconds` must be above zero, as it divides; the burn and poison
// setters turn away anything else.
Share NextShare(float& elapsed, float seconds, float& dealt, float total) {
    elapsed += Clock::Delta();
    const float even = total * Clock::Delta() / seconds;
    Share share{even, dealt + even > total, elapsed >= seconds};
    if (share.IsLast()) share.damage = std::max(total - dealt, 0.0f);
    dealt += share.damage;
    return share;
}

/// Counts a timer down, and answers true as it runs out.
bool RunsOut(float& seconds) {
    seconds = std::max(seconds - Clock::Delta(), 0.0f);
    return seconds <= 0;
}

}  // namespace

void ZombieController::Paint(Color color) {
    for (Material* material : zombieMaterialList) {
        if (material) material->color = color;
    }
}

// A share of 0 gives the zombie's own colour and 1 the other colour, with the own alpha kept
// throughout. The own colour is the table's if that is filled in or no authored colour exists for
// that material; otherwise it is the authored one.
void ZombieController::PaintTowards(Color other, float share) {
    const Color row = CurrentMonsterData.DefaultRGB;
    for (size_t i = 0; i < zombieMaterialList.size(); ++i) {
        const Color own = IsGiven(row) || i >= authoredColors_.size() ? row.WithAlpha(1) : authoredColors_[i];
        if (Material* material = zombieMaterialList[i]) material->color = Lerp(own, other.WithAlpha(own.a), share);
    }
}

void ZombieController::FlashHitColor() {
    // Zombies without a default colour in the table never flash.
    if (!IsGiven(CurrentMonsterData.DefaultRGB)) return;
    PaintDefault();
    hitColorAni = IsGiven(CurrentMonsterData.HitRGB);
    hitColorLifeTime = 0;
}

void ZombieController::UpdateColors() {
    if (defaultColorAni) {
        defaultColorAni = defaultColorLifeTime < defaultColorDuration;
        // The fade runs backwards from `lastColor`: 0.2 seconds into a duration of 0.5 the share
        // is still 0.6.
        PaintTowards(lastColor, 1 - defaultColorLifeTime / defaultColorDuration);
        defaultColorLifeTime = defaultColorAni ? defaultColorLifeTime + Clock::Delta() : 0;
    }
    if (hitColorAni) {
        hitColorAni = hitColorLifeTime < hitColorDuration;
        // The flash builds up to the hit colour and then drops to the own colour in one tick, when
        // the share becomes 0. It is painted after the fade and so covers it while both run.
        PaintTowards(CurrentMonsterData.HitRGB, hitColorAni ? hitColorLifeTime / hitColorDuration : 0);
        hitColorLifeTime += Clock::Delta();
    }
}

void ZombieController::SetSlowSkill(const SKillParameters& skillParam) {
    const SKillParameters& source = SourceOf(skillParam, BallKind::kIce, slowStatus.slow);
    // An ice ball that is the source slows even with a delay of 0; the bat's values count only
    // with a delay above 0.
    if (&source != &skillParam && source.SlowDelaySec <= 0) return;
    slowStatus.slow = true;
    slowStatus.slowDelaySec = source.SlowDelaySec;
    SetZombieSpeed(currentZombieSpeed * (1 - source.SpeedReductionRatio));
    slowStatus.iceballSmokeParticleSystem.Release();
    if (slowStatus.iceballSmokeTrans)
        slowStatus.iceballSmokeParticleSystem = LoopUnder("iceball_smoke", slowStatus.iceballSmokeTrans);
}

void ZombieController::UpdateSlow() {
    if (!slowStatus.slow) return;
    // Painting on each tick keeps the ice colour over other paint, and `lastColor` gives the later
    // fade its start.
    Paint(lastColor = iceStartColor);
    if (!RunsOut(slowStatus.slowDelaySec)) return;
    slowStatus.slow = false;
    SetZombieSpeed(defaultZombieSpeed);
    defaultColorAni = true;
    defaultColorLifeTime = 0;
    slowStatus.iceballSmokeParticleSystem.Release();
}

void ZombieController::SetFireDealSkill(const SKillParameters& skillParam) {
    const SKillParameters& source = SourceOf(skillParam, BallKind::kFire, fireStatus.fire);
    if (source.FireDelaySec <= 0) return;
    fireStatus.fire = true;
    fireStatus.MaxFireDelaySec = source.FireDelaySec;
    fireStatus.fireMaxDamage = source.FireDeal;
    // A new burn starts its total afresh; what the previous one had already dealt is not counted
    // against it.
    fireStatus.fireDelaySec = fireStatus.currentFireDamage = 0;
    // Only a fire ball restarts the flicker; a burn from the bat leaves its phase alone.
    if (&source == &skillParam) {
        fireColorLifeTime = 0;
        firePingpongAni = true;
    }
    // The old flames and sound go first, or a renewed burn would add a second set on the same
    // bones.
    ReleaseBurnEffects();
    fireStatus.fireSound = SoundManager::instance->PlaySound("BaseballFire", true);
    for (Object* bone : fireStatus.burnTransList) {
        if (bone) fireStatus.burnParticleList.push_back(LoopUnder("firaball_burn", bone));
    }
}

void ZombieController::UpdateBurn() {
    if (!fireStatus.fire) return;
    const float flicker = fireColorLifeTime / fireColorDuration;
    if (flicker < 1) {
        Paint(lastColor = Lerp(fireStartColor, fireEndColor, firePingpongAni ? flicker : 1 - flicker));
        fireColorLifeTime += Clock::Delta();
    } else {
        // The turning tick paints nothing and only reverses the direction, but it still deals its
        // share below.
        firePingpongAni = !firePingpongAni;
        fireColorLifeTime = 0;
    }
    const Share share = NextShare(fireStatus.fireDelaySec, fireStatus.MaxFireDelaySec, fireStatus.currentFireDamage,
                                  fireStatus.fireMaxDamage);
    // The share is a copy, so ending the burn first does not change the last damage. If that
    // damage kills, `EndBurn` runs a second time.
    if (share.IsLast()) EndBurn();
    FireDamageEvent(share.damage);
}

void ZombieController::FireDamageEvent(float damage) {
    zombieHealth -= damage;
    if (zombieHealth > 0) return;
    PlaySound(CurrentMonsterData.DeathSoundName);
    EndBurn();
    zombieHealth = zombieHeadHealth = 0;
    DeathEvent(false, damage, {});
}

void ZombieController::EndBurn() {
    fireStatus.fire = false;
    fireStatus.fireDelaySec = 0;
    defaultColorAni = true;
    defaultColorLifeTime = 0;
    ReleaseBurnEffects();
}

void ZombieController::ReleaseBurnEffects() {
    fireStatus.fireSound.Release();
    for (const ParticleSystemData& flame : fireStatus.burnParticleList) flame.Release();
    fireStatus.burnParticleList.clear();
}

void ZombieController::SetPoisonDealSkill(const SKillParameters& skillParam) {
    const SKillParameters& source = SourceOf(skillParam, BallKind::kPoison, poisonStatus.poison);
    if (source.PoisonDelaySec <= 0) return;
    poisonStatus.poison = true;
    poisonStatus.poisonDeath = false;
    poisonStatus.MaxPoisonDelaySec = source.PoisonDelaySec;
    poisonStatus.poisonMaxDamage = source.PoisonDeal;
    poisonStatus.poisonDelaySec = poisonStatus.currentPoisonDamage = 0;
    // The cut is taken from the default speed, so renewed poison does not add up: 40 with a ratio
    // of 0.25 gives 30 each time.
    SetZombieSpeed(defaultZombieSpeed * (1 - source.SpeedReductionRatio));

    // The old pulse has to stop before the new one starts, or two tweens would paint the same
    // materials.
    poisonPulse_.Kill();
    PaintDefault();
    poisonPulse_ = Tween::Between(this, 0.0f, 1.0f, kPoisonPulseSeconds, [this](float share) {
                       PaintTowards(poisonEndColor, share);
                   }).Yoyo();
    // A poison cloud that is already there is kept rather than started again.
    if (!poisonStatus.poisonParticle && ZombieHeadScript) {
        poisonStatus.poisonParticle =
            LoopUnder("poison", ZombieHeadScript->GetObject(), kOverhead + Vec3(0, ZombieHeadScript->Radius(), 0));
    }
}

void ZombieController::UpdatePoison() {
    if (!poisonStatus.poison) return;
    const Share share = NextShare(poisonStatus.poisonDelaySec, poisonStatus.MaxPoisonDelaySec,
                                  poisonStatus.currentPoisonDamage, poisonStatus.poisonMaxDamage);
    if (share.reachesTotal) poisonStatus.poisonDeath = true;
    if (share.IsLast()) EndPoison();
    PoisonDamageEvent(share.damage);
}

void ZombieController::PoisonDamageEvent(float damage) {
    zombieHealth -= damage;
    if (zombieHealth > 0) return;
    PlaySound(CurrentMonsterData.DeathSoundName);
    EndPoison();
    // Set ahead of the death event, so that the event finds the death marked as poison's.
    poisonStatus.poisonDeath = true;
    zombieHealth = 0;
    DeathEvent(false, damage, {});
}

void ZombieController::EndPoison() {
    StopPoisoning();
    SetZombieSpeed(defaultZombieSpeed);
}

void ZombieController::StopPoisoning() {
    poisonStatus.poison = false;
    poisonStatus.poisonDelaySec = 0;
    poisonPulse_.Kill();
    PaintDefault();
    poisonStatus.poisonParticle.Release();
}

// A fire loses only its sound here; its flames stay in the list until the burn ends or the zombie
// is destroyed.
void ZombieController::EndEffectsOfTheLiving() {
    // The corpse keeps the pace that the poison left it, and the colour of the living.
    if (poisonStatus.poison || poisonStatus.poisonDeath) StopPoisoning();
    poisonStatus.poisonDeath = false;
    fireStatus.fireSound.Release();
}

void ZombieController::SetCureSkill(const SKillParameters& skillParam, float& damage) {
    if (skillParam.MainType != BallKind::kCure) return;
    damage = 0;
    cure = true;
}

// A new stun replaces the time left instead of adding to it: 1 second given with 4 left leaves 1.
void ZombieController::SetStunSkill(float stunSec) {
    attack = false;
    stunStatus.isStun = true;
    stunStatus.stunDelaySec = stunSec;
    stunStatus.stunParticleSystem.Release();
    if (stunStatus.stunTrans) stunStatus.stunParticleSystem = LoopUnder("stun", stunStatus.stunTrans, kOverhead);
    SetBool("Stun", true);
}

void ZombieController::UpdateStun() {
    if (!stunStatus.isStun || !RunsOut(stunStatus.stunDelaySec)) return;
    stunStatus.isStun = false;
    stunStatus.stunParticleSystem.Release();
    SetBool("Stun", false);
    ResumeAttacks();
}

void ZombieController::SetActiveSirenSkill(float dealySec) {
    attack = false;
    sirenStatus.enabledSirenSkill = true;
    sirenStatus.pauseDealySec = dealySec;
    SetBool("Siren", true);
}

void ZombieController::UpdateSiren() {
    if (!sirenStatus.enabledSirenSkill || !RunsOut(sirenStatus.pauseDealySec)) return;
    sirenStatus.enabledSirenSkill = false;
    SetBool("Siren", false);
    ResumeAttacks();
}

// Stun and siren can overlap, so the first to end leaves attacks off until the other ends too.
// Even then they resume only if the zombie has a bat player or a human in focus.
void ZombieController::ResumeAttacks() {
    if (!stunStatus.isStun && !sirenStatus.enabledSirenSkill && (setBatPlayerFocus || setHumanFocus)) attack = true;
}

void ZombieController::OnDestroy() {
    ReleaseBurnEffects();
    slowStatus.iceballSmokeParticleSystem.Release();
    poisonStatus.poisonParticle.Release();
    stunStatus.stunParticleSystem.Release();
    // The pulse's callback holds `this`, so it must not outlive the zombie.
    poisonPulse_.Kill();
}
