/*
 * Walks a zombie with a lit bomb to the stop line and settles what becomes of the bomb when the
 * zombie dies. The bomb leaves the head through LoseBomb, whose answer tells the death handlers
 * whether there is still one to explode or drop. A dropped bomb becomes a separate monster with
 * its own course. Kills go through CountKill, because removal follows without delay.
 */
#include "zombies/special/bomb_zombie_component.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "stagerun/skill_manager.h"
#include "waves/monster_manager.h"
#include "zombies/special/bomb_particle_component.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(BombZombieComponent);

void BombZombieComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    bomb_.Describe(schema);
    DESCRIBE_FIELDS(BombParticle, ZombieBombHead);
}

void BombZombieComponent::OnSetUp() {
    SpecialZombieComponent::OnSetUp();
    stopPosition = StopLine();
}

void BombZombieComponent::UpdateWalk() {
    bomb_.Pulse();
    // A siren holds the zombie still, but the fuse goes on pulsing.
    if (!sirenStatus.enabledSirenSkill) ApproachAndAttack();
}

void BombZombieComponent::Boom() {
    ShowEffect("bomb_explosion", Position());
    PlaySound("bomb_explode");
    BlowUpSurroundings();
}

void BombZombieComponent::OnAttack() {
    // Health and destroy are settled before the blast, so that a DeathEvent arriving during it is
    // turned away.
    zombieHealth = destroyDealySec = 0;
    destroy = true;
    Boom();
    StrikeBatter();
}

void BombZombieComponent::OnBatHit() {
    if (zombieHealth <= 0 || destroy) return;
    const float damage = SkillManager::instance->CalculateMeleeDamage(zombieArmor);
    zombieHealth -= damage;
    if (zombieHealth > 0) {
        PlaySound(CurrentMonsterData.BodySoundName);
        return OnHitBody(damage, {});
    }
    // A killing blow of the bat doesn't go through DeathEvent: the bomb explodes at the batter
    // even so, and the kill is then counted and paid here.
    Perish();
    RetireParts();
    OnAttack();
    PlayDeath({});
    CountKill();
    ZombieKillEvent(false, 0);
}

void BombZombieComponent::CountKill() {
    // It is removed at once, and would otherwise be counted only if its own frame happened to come first.
    if (!std::exchange(die, true)) EffectDeath();
}

void BombZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    if (!TakeBareBlastDamage(damage)) return;
    LogBlastDamage(damage);
    KnockOrThrow(baseballPos);
}

bool BombZombieComponent::LoseBomb() {
    // The visible head mesh is the record of the bomb. Hiding it makes a second call answer false,
    // so one zombie can't both drop a bomb and explode, or drop two.
    if (!IsShown(ZombieHeadRenderer.front())) return false;
    BombParticle->Stop();
    Hide(ZombieHeadRenderer);
    Hide(bomb_.HelmetMesh);
    return true;
}

void BombZombieComponent::DropBomb() {
    const Vec2 head = ZombieHeadScript->ZombieHeadBody()->Position();
    const auto loose = ZombieBombHead.Instantiate(Vec3(head, 0))->GetComponent<BombParticleComponent>();
    // The loose bomb takes over this zombie's damage, and joining the manager's list makes it
    // count as a monster.
    loose->SetZombieDamage(zombieDamage);
    loose->CheckBombParticleGeneratingContacts(head.x, head.y);
    MonsterManager::instance->AddZombieController(*loose);
}

void BombZombieComponent::DeathEvent(bool targetHead, float damage, const Hit& hit) {
    if (destroy) return;
    SpecialZombieComponent::DeathEvent(targetHead, damage, hit);
    // Follows the base call so that this zero stands, whatever delay was set there.
    destroyDealySec = 0;
    CountKill();
}

void BombZombieComponent::FlyDeathEvent(Vec2 vel, bool left) {
    // Dropped before the base call, while the head is still in place to give the bomb its
    // position.
    if (!destroy && LoseBomb()) DropBomb();
    SpecialZombieComponent::FlyDeathEvent(vel, left);
}

void BombZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    PlayDeath(hit);
    if (!LoseBomb()) return;
    if (!targetHead) return DropBomb();
    // Near the stop line a head kill costs the batter too; farther away the bomb hurts just its
    // surroundings.
    if (std::abs(Position().x - stopPosition) <= LitBomb::kBatterReach) return OnAttack();
    Boom();
}
