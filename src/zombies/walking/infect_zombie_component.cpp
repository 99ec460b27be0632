/*
 * Swaps the zombie for another figure on the same spot: a citizen if it is hit while `cure` is
 * set, or a citizen zombie when `EffectDeath` runs without it. Hits without `cure` only make it
 * flinch. Both swaps go through `ReplaceWith`, which also ends the old zombie's corpse time.
 */
#include "zombies/walking/infect_zombie_component.h"

#include "data/tables/monster_data_settings.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "waves/monster_manager.h"

REGISTER_COMPONENT(InfectZombieComponent);

namespace {

constexpr int kCitizenId = 119;
constexpr int kCitizenZombieId = 120;
/// How much further than the zombie a cured citizen goes.
constexpr float kCitizenLead = 4;

}  // namespace

void InfectZombieComponent::OnHitBody(float damage, const Hit& hit) {
    FlinchOrRecover("HitBodyTrigger");
}

void InfectZombieComponent::OnHitHead(float damage, const Hit& hit) {
    FlinchOrRecover("HitHeadTrigger");
}

void InfectZombieComponent::OnHitHeadTop(float damage, const Hit& hit) {
    FlinchOrRecover("HitHeadTopTrigger");
}

void InfectZombieComponent::FlinchOrRecover(std::string_view trigger) {
    if (!cure) return Flinch(trigger);
    if (destroy) return;
    // The cure does not pass through `DeathEvent`, so it retires the colliders and sets `destroy`
    // itself. The citizen's stop position lies 4 further on: 10 becomes 6.
    RetireParts();
    destroy = spawnCoin = true;
    ReplaceWith("Monster/Citizen", kCitizenId, stopPosition - kCitizenLead);
    Log::Info("치료됨");
}

void InfectZombieComponent::EffectDeath() {
    // A cured zombie has already been replaced by its citizen, and must not leave a second figure.
    if (cure) return;
    ReplaceWith("Monster/CitizenZombie", kCitizenZombieId, stopPosition);
    Log::Info("부활");
}

void InfectZombieComponent::ReplaceWith(const char* templatePath, int monsterId, float newStopPosition) {
    // Cleared before anything can fail, so the old zombie does not linger even if no successor
    // appears.
    destroyDealySec = 0;
    const MonsterData* row = MonsterDataSettings::instance->DicMonsterData.Find(monsterId);
    if (!row) return Log::Error("There is no monster {} to take the place of {}", monsterId, Name());
    const Ref<Object> object = Template(templatePath).Instantiate({Vec2(Position()), 0});
    if (!object) return;
    const Ref<ZombieController> successor = object->GetComponentInChildren<ZombieController>();
    // Row, lane and stop position are handed over before `Start` and the activation, so that
    // neither runs without them.
    successor->SetMonsterData(*row);
    successor->SetCurrentLine(currentLine);
    successor->SetStopPosition(newStopPosition);
    successor->Start();
    successor->SetActivate(true);
    if (MonsterManager::instance) MonsterManager::instance->MonsterList().push_back(successor);
}
