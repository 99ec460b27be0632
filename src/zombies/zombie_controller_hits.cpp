/*
 * Turns ball, bat, mine and grenade hits into lost health, then into a hurt reaction or a death. A
 * ball hit rolls its damage and starts the ball's effects, takes the damage from health and from
 * the struck part's armour pool, then picks the outcome by the health left. The bat shares that
 * middle step, while mines and grenades lower health directly and wear no armour. Health is set to
 * zero before a death event is raised.
 */
#include "data/tables/ball_kind.h"
#include "data/tables/skill_parameters.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "presentation/effects/object_particle_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/skill_manager.h"
#include "zombies/zombie_controller.h"
#include "zombies/zombiebody_component.h"

namespace {

/// The damage ratio that each unit a second of contact speed adds.
constexpr float kImpactPerSpeed = 0.01f;
constexpr float kNumberZ = -100;
/// How far in front of the zombie its effects show.
constexpr Vec3 kInFront(0, 0, -3);

constexpr float kBlastPush = 150;
constexpr float kLeastBlastLift = 600;
constexpr float kMostBlastLift = 800;

// Once the pool is spent the armour value goes with it: a pool of 10 hit for 15 ends at 0, not -5,
// and the armour at 0. A pool that is already empty returns first, so armour with no pool behind
// it keeps its value.
void Wear(float& pool, float& armour, float damage) {
    if (pool <= 0) return;
    pool -= damage;
    if (pool <= 0) pool = armour = 0;
}

}  // namespace

void ZombieController::OnBodyHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    OnBallHit(Part::Body, skillParam, baseballPos, hit);
}

void ZombieController::OnHeadHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    OnBallHit(Part::Head, skillParam, baseballPos, hit);
}

void ZombieController::OnHeadTopHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    OnBallHit(Part::HeadTop, skillParam, baseballPos, hit);
}

void ZombieController::OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    const std::optional<float> damage = RollBallDamage(part, skillParam, hit);
    // No value means that the hit counts for nothing; a value of 0, which a cure allows, still
    // goes on to the reaction.
    if (!damage) return;
    TakeDamage(part, *damage);

    if (zombieHealth <= 0) {
        const bool targetHead = part != Part::Body;
        if (!targetHead || !IsHeadKillSilent(*damage)) PlaySound(CurrentMonsterData.DeathSoundName);
        zombieHealth = 0;
        DeathEvent(targetHead, *damage, hit);
        return;
    }
    ShowHit(part);
    // The knock replaces the reaction of the struck part; its argument is true when the zombie is
    // left of the ball.
    if (skillParam.IsBigBall && IsKnockedByBigBall()) return Knock(Position().x < baseballPos.x);
    switch (part) {
        case Part::Body: return OnHitBody(*damage, hit);
        case Part::Head: return OnHitHead(*damage, hit);
        case Part::HeadTop: return OnHitHeadTop(*damage, hit);
    }
}

std::optional<float> ZombieController::RollBallDamage(Part part, SKillParameters& skillParam, const Hit& hit) {
    const Body& ball = *hit.fA.GetBody();
    const Vec2 speed = glm::abs(ball.Velocity());
    // The axes are added, not combined into a length, and floored before scaling: a ball at (-300,
    // 420) and a body with vertical speed 0.5 give floor(720.5) = 720, so an impact of 7.2.
    const float impact = std::floor(speed.x + speed.y + std::abs(hit.fB.GetBody()->Velocity().y)) * kImpactPerSpeed;
    const bool targetHead = part != Part::Body;

    SkillManager& skills = *SkillManager::instance;
    skills.GetBaseballLinearDamage(skillParam, this, nullptr);
    float damage =
        skills.CalculateBallDamage(skillParam, impact, targetHead ? zombieHeadArmor : zombieArmor, targetHead);
    // The effects start before the damage is tested, so a ball that deals nothing can still slow,
    // burn or poison. The cure zeroes `damage` through its reference, and its flag lets that zero
    // pass the test below.
    SetSlowSkill(skillParam);
    SetFireDealSkill(skillParam);
    SetPoisonDealSkill(skillParam);
    SetCureSkill(skillParam, damage);
    if (damage <= 0 && !cure) return {};

    ObjectParticleManager::instance->SpawnTextObjectParticle(
        {ball.Position(), kNumberZ}, static_cast<int>(damage),
        skillParam.IsPowerShot ? TextType::CritDamage : TextType::Damage, false);
    return damage;
}

// Health loses the full damage whatever the part; the pool wears by the same amount and absorbs
// none of it. Head and head top share one pool.
void ZombieController::TakeDamage(Part part, float damage) {
    zombieHealth -= damage;
    if (part == Part::Body) {
        Wear(zombieArmorHealth, zombieArmor, damage);
    } else {
        Wear(zombieHeadHealth, zombieHeadArmor, damage);
    }
}

void ZombieController::ShowHit(Part part) {
    FlashHitColor();
    switch (part) {
        case Part::Body: return PlaySound(CurrentMonsterData.BodySoundName);
        case Part::Head: return PlaySound(CurrentMonsterData.HeadSoundName);
        case Part::HeadTop: return PlaySound("zombie_hit_headup");
    }
}

void ZombieController::SetEffectParticle(Vec3 vPos) {
    PlaySound("zombie_hit");
    const MonsterData& row = CurrentMonsterData;
    // An empty hit particle name holds back the death particle too; the sound has already played.
    if (row.ParticlePrefabName.empty()) return;
    ParticleSystemManager::instance->SpawnParticleSystem(
        zombieHealth > 0 ? row.ParticlePrefabName : row.DeathParticleName, vPos + kInFront);
}

void ZombieController::OnBatHit() {
    if (zombieHealth <= 0 || destroy) return;
    const float damage = SkillManager::instance->CalculateMeleeDamage(zombieArmor);
    TakeDamage(Part::Body, damage);
    if (zombieHealth <= 0) {
        PlaySound(CurrentMonsterData.DeathSoundName);
        zombieHealth = zombieHeadHealth = 0;
        DeathEvent(false, damage, {});
    } else {
        PlaySound(CurrentMonsterData.BodySoundName);
        OnHitBody(damage, {});
    }
    const Vec3 place = Vec3(BodyCentre() + Vec2(0, 1), Position().z) + kInFront;
    // The sparks go where its figure is drawn; the number where it stands, among the rest of a crowd's.
    ParticleSystemManager::instance->SpawnParticleSystem("zombie_bat_hit", place + DrawnOffset());
    // This has to follow the damage, because the health left chooses between the hit and the death
    // particle.
    SetEffectParticle(place + DrawnOffset());
    ObjectParticleManager::instance->SpawnTextObjectParticle(place, static_cast<int>(damage), TextType::Damage, false);
}

void ZombieController::SetMineSkill(SKillParameters& skillParam) {
    if (skillParam.MainType != BallKind::kMine || !skillParam.PickMine) return;
    SkillManager::instance->GetBaseballLinearDamage(skillParam, this, nullptr);
    const float damage = RoundToInt(skillParam.Damage);
    zombieHealth -= damage;
    if (zombieHealth <= 0) {
        PlaySound(CurrentMonsterData.DeathSoundName);
        zombieHealth = 0;
        DeathEvent(false, damage, {});
    } else {
        ShowHit(Part::Body);
        OnHitBody(damage, {});
    }
}

void ZombieController::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    if (TakeBlastDamage(damage)) SurviveOrFly(Position().x < baseballPos.x, [&] { return BlastVelocity(baseballPos); });
}

void ZombieController::SetGrenadeSkill(float damage, Vec3 baseballPos, const Hit& hit) {
    if (!TakeBlastDamage(damage)) return;
    const bool left = Position().x < baseballPos.x;
    SurviveOrFly(left, [&] { return VelocityAtImpact({hit.fA, hit.fB}) * Vec2(left ? -1 : 1, 1); });
}

bool ZombieController::TakeBlastDamage(float damage) {
    if (zombieHealth <= 0 || explosion) return false;
    FlashHitColor();
    // Armour acts as a fraction here: 0.25 against a blast of 41 leaves 30.75, rounded to 31.
    zombieHealth -= RoundToInt((1 - zombieArmor) * damage);
    return true;
}

// `launch` is called only for a zombie that dies, so a survivor costs no random roll or impact
// calculation.
void ZombieController::SurviveOrFly(bool left, const std::function<Vec2()>& launch) {
    if (zombieHealth > 0) return Knock(left);
    PlaySound(CurrentMonsterData.DeathSoundName);
    zombieHealth = zombieHeadHealth = 0;
    FlyDeathEvent(launch(), left);
}

// The push points away from the centre and weakens as the blast lies more above or below: a centre
// 30 right and 40 up is 50 away, so x is -150 * 30 / 50 = -90. The floor of 1 on the length
// prevents a division by zero.
Vec2 ZombieController::BlastVelocity(Vec2 centre) const {
    const Vec2 towards = centre - (ZombieBodyScript ? ZombieBodyScript->ZombieBody()->Position() : Vec2(Position()));
    return {-kBlastPush * towards.x / std::max(glm::length(towards), 1.0f),
            Random::Range(kLeastBlastLift, kMostBlastLift)};
}
