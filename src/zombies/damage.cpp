/*
 * Works out what a ball or a melee blow takes from a zombie, heals the player by a share of it,
 * and keeps the record of what a ball has struck. Both formulas start from the batter's and the
 * bat's summed BatDamage, apply the added ratios and the armour, and round to a whole number.
 * CalculateBallDamage heals only on a ball's first count and only if LastHitZombieController is
 * set, so GetBaseballLinearDamage has to record the target before it.
 */
#include "data/tables/active_skill_data_settings.h"
#include "data/tables/ball_kind.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/block_object_component.h"
#include "zombies/zombie_controller.h"

namespace {

constexpr float kHeadFactor = 1.5f, kMeleeRatio = 0.1f;

// A negative value counts as zero, so it cannot lower a sum.
float Bonus(float value) {
    return std::max(value, 0.0f);
}
const SKillParameters& Batter() {
    return PlayerDataSettings::CurrentPlayer().CurrentParameters();
}
const SKillParameters& Bat() {
    return PlayerDataSettings::CurrentBat().CurrentParameters();
}
float BaseDamage() {
    return Bonus(Batter().BatDamage) + Bonus(Bat().BatDamage);
}

float MachineBonus() {
    const ActiveSkillData* machine = ActiveSkillDataSettings::instance->DicActiveSkillData.Find("Pitching");
    return machine ? machine->DicSkillParameters[1].AddDamageRatio : 0;
}

void StealLife(float damage) {
    if (Bat().LifeStealRatio > 0) PlayerManager::instance->SetAddPlayerHealth(damage * Bat().LifeStealRatio);
}

/// A bat's own blow, which keeps only its first target.
constexpr std::string_view kBatBlow = "BatPower";

/// The machine's balls keep no record, and so may hit one target again and again.
bool KeepsRecord(const SKillParameters& ball) {
    // A MainType that is neither the bat's blow nor a known ball keeps no record either.
    return ball.MainType == kBatBlow || (BallKind::IsKnown(ball.MainType) && ball.MainType != BallKind::kMachine);
}

}  // namespace

float SkillManager::CalculateBallDamage(SKillParameters& skillParam, float addDamageRatio, float zombieArmor,
                                        bool targetHead) {
    // The caller's ratio is not clamped by itself, only the total below: -0.5 with a bat's 0.2
    // gives -0.3, and so no damage.
    float ratio = addDamageRatio + Bonus(Bat().AddDamageRatio);
    if (skillParam.MainType == BallKind::kDefault)
        ratio += Bonus(PetDataSettings::CurrentPet().CurrentParameters().AddDefaultBallDamageRatio);
    if (skillParam.MainType == BallKind::kMachine) ratio += MachineBonus();
    float damage = BaseDamage() * Bonus(ratio);
    // The count rises only for this kind of ball. Its first hit is whole, and later ones lose the
    // same share without compounding: 100 with a reduction of 30 gives 100, 70, 70.
    if (skillParam.MainType == BallKind::kPenetration && skillParam.PenetrationCount++ > 0) {
        damage -= damage * static_cast<float>(skillParam.PenetrationDamageReduction) / 100;
    }
    // Armour is subtracted from the factor, not multiplied in: with armour 0.3, 100 damage becomes
    // 120 on the head and 70 on the body.
    damage = std::nearbyint(((targetHead ? kHeadFactor : 1) - zombieArmor) * damage);
    // HitCount rises on each call, even when nothing is healed, so a first hit without a recorded
    // zombie uses up the ball's one chance to heal.
    if (skillParam.HitCount++ <= 0 && skillParam.LastHitZombieController) StealLife(damage);
    return damage;
}

float SkillManager::CalculateMeleeDamage(float zombieArmor) {
    // With a base of 200, bonuses of 0.15 in all and armour 0.2, a blow deals 0.8 * 200 * 0.25 =
    // 40.
    const float ratio = kMeleeRatio + Bonus(Batter().AddMeleeDamageRatio) + Bonus(Bat().AddMeleeDamageRatio);
    const float damage = std::nearbyint((1 - zombieArmor) * BaseDamage() * ratio);
    Log::Info("body : {}", damage);
    StealLife(damage);
    return damage;
}

// Returns 0 on every path; it is called for what it writes into skillParam. A mine without
// PickMine leaves no trace.
float SkillManager::GetBaseballLinearDamage(SKillParameters& skillParam, ZombieController* zombie,
                                            BlockObjectComponent* block) {
    const bool mine = skillParam.MainType == BallKind::kMine;
    if (!KeepsRecord(skillParam) || (mine && !skillParam.PickMine)) return 0;
    if (skillParam.MainType == kBatBlow && (skillParam.LastHitZombieController || skillParam.LastHitBlockObject))
        return 0;
    if (zombie) {
        auto& struck = skillParam.LastHitZombieControllerList;
        // Looked up before the list grows, by identity and not by equal contents.
        const bool known = std::ranges::count(struck, zombie, &Ref<ZombieController>::Get) > 0;
        skillParam.LastHitZombieController = zombie;
        // A drill counts each pass; a mine each zombie once.
        if (skillParam.MainType == BallKind::kPenetration || (mine && !known)) struck.push_back(zombie);
    }
    if (block && !mine) skillParam.LastHitBlockObject = block;
    return 0;
}

ZombieController* SkillManager::GetLastZombieController(const SKillParameters& skillParam) const {
    return KeepsRecord(skillParam) ? skillParam.LastHitZombieController : nullptr;
}

BlockObjectComponent* SkillManager::GetLastBlockObject(const SKillParameters& skillParam) const {
    return KeepsRecord(skillParam) ? skillParam.LastHitBlockObject : nullptr;
}
