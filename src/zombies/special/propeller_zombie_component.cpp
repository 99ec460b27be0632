/*
 * Approaches through the base class and throws skulls at the strike zone. OnAttack shows the skull
 * in the hand; OnAttackEvent then hides it and launches a ball in its place, at a speed worked out
 * from the height of the hand and the distance to the guide line. The propeller's sound is held
 * from activation and let go on deactivation, death or destruction. Both ways of dying go through
 * Burst, and destroy keeps either from running twice.
 */
#include "zombies/special/propeller_zombie_component.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/game_play_system.h"
#include "stagerun/guideline_component.h"
#include "stagerun/skill_manager.h"

REGISTER_COMPONENT(PropellerZombieComponent);

namespace {

/// A skull crosses the strike zone this far below y 0.
constexpr float kHighestPitch = 3, kLowestPitch = 5;
/// Keeps the throw finite from a hand that hangs as low as the zone.
constexpr float kLeastDrop = 0.5f;
constexpr float kBurstHeight = 1.65f;

}  // namespace

void PropellerZombieComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(ZombieSkullRenderer, ZombieHelmetObject, ballTime);
}

void PropellerZombieComponent::OnSetUp() {
    SpecialZombieComponent::OnSetUp();
    // Raises a zombie placed below height 0; one placed higher keeps its height.
    if (Position().y < 0) GetObject()->SetXY({Position().x, 0});
}

void PropellerZombieComponent::OnDestroy() {
    SpecialZombieComponent::OnDestroy();
    propellerSound.Release();
}

void PropellerZombieComponent::SetActivate(bool active) {
    SpecialZombieComponent::SetActivate(active);
    // Letting go first means that a repeated activation still holds one sound only.
    propellerSound.Release();
    if (active) propellerSound = SoundManager::instance->PlaySound("zombie_propeller", true);
}

void PropellerZombieComponent::UpdateWalk() {
    if (!sirenStatus.enabledSirenSkill && !GetBool("Stun")) ApproachAndAttack();
}

void PropellerZombieComponent::OnAttack() {
    ZombieSkullRenderer->SetEnabled(true);
    SpecialZombieComponent::OnAttack();
}

void PropellerZombieComponent::OnAttackEvent(int param) {
    GamePlaySystem& game = *GamePlaySystem::instance;
    // Without a guide line there is nothing to aim at, so the skull stays in the hand.
    if (!game.GuideComponent) return;
    const Vec3 hand = ZombieSkullRenderer->Position();
    // Thrown level, it falls this far in the time that it takes to reach the zone.
    const float drop = std::max(std::abs(hand.y + Random::Range(kHighestPitch, kLowestPitch)), kLeastDrop);
    const float distance = std::abs(game.GuideComponent->Position().x - hand.x);
    // A fall of drop takes sqrt(2 * drop / gravity) seconds, with gravity scaled by ballTime, and
    // the distance is divided by that time. With gravity 10, ballTime 1, a hand at y 1 and a roll
    // of 4, drop is 5 and the fall lasts 1 second, so a distance of 12 needs speed 12. A ballTime
    // of 0.25 halves that.
    const float speed = distance * std::sqrt(std::abs(Physics::Gravity().y * ballTime) / (2 * drop));

    const auto skull = game.OnCreateMonsterBaseball(SkillSlot::kZombieBall, hand);
    if (!skull) return;
    Hide(ZombieSkullRenderer);
    // This must be the same scale that the speed was worked out with, or the skull crosses at
    // another height.
    skull->BaseballBody()->SetGravityScale(ballTime);
    skull->BaseballBody()->SetVelocity({-speed, 0});
    Log::Info("skull thrown at ({:.2f}, 0)", -speed);
}

void PropellerZombieComponent::OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    // Its head armour never wears out.
    const auto headPool = std::pair(zombieHeadHealth, zombieHeadArmor);
    SpecialZombieComponent::OnBallHit(part, skillParam, baseballPos, hit);
    // Put back only after the base class has dealt with the whole hit, so the hit itself is still
    // worked out with the real values.
    std::tie(zombieHeadHealth, zombieHeadArmor) = headPool;
}

void PropellerZombieComponent::Burst() {
    propellerSound.Release();
    ShowEffect("ragdollzombie_death", Position() + Vec3(0, kBurstHeight, 0));
}

void PropellerZombieComponent::DeathEvent(bool targetHead, float damage, const Hit& hit) {
    if (destroy) return;
    Burst();
    SpecialZombieComponent::DeathEvent(targetHead, damage, hit);
}

void PropellerZombieComponent::FlyDeathEvent(Vec2 vel, bool left) {
    if (destroy) return;
    Burst();
    // It drops out of the air with its death clip and is not thrown, so vel has no part in this.
    OnFly(left);
    BecomeCorpse();
    ZombieKillEvent(false, 0);
}

bool PropellerZombieComponent::Behead(const Hit& hit) {
    ZombieHelmetObject->SetActive(false);
    return SpecialZombieComponent::Behead(hit);
}
