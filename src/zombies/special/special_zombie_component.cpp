/*
 * Holds what the special zombies share: effects, loose pieces, the trunk's physics and the answer
 * to blasts. A blast goes through two steps in a fixed order: TakeBareBlastDamage takes the health
 * off and tells whether the blast counted, and KnockOrThrow then reads what is left to choose
 * between a knock and a death. Perish only plays the sound and empties the health; the death event
 * is up to its caller.
 */
#include "zombies/special/special_zombie_component.h"

#include "data/tables/ball_kind.h"
#include "data/tables/skill_parameters.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "presentation/effects/object_particle_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/game_play_system.h"
#include "waves/blast.h"
#include "zombies/zombiebody_component.h"

namespace {

constexpr int kGroundAndBlocksMask = 9;
constexpr float kPieceDamping = 0.8f;
constexpr float kBombRadius = 10;
constexpr float kBombDamage = 100;

}  // namespace

float SpecialZombieComponent::StopLine() {
    // Without a running game the camera's target counts as 0.
    return (GamePlaySystem::instance ? GamePlaySystem::instance->TargetCameraPosition() : 0) -
           GamePlaySystem::kZoneOffset;
}

bool SpecialZombieComponent::IsPlantedMine(const SKillParameters& ball) {
    return ball.MainType == BallKind::kMine && ball.PickMine;
}

void SpecialZombieComponent::ShowEffect(std::string_view name, Vec3 place) {
    ParticleSystemManager::instance->SpawnParticleSystem(name, place - Vec3(0, 0, 3));
}

void SpecialZombieComponent::Show(const std::vector<Ref<Renderer>>& renderers) {
    for (const auto& renderer : renderers) renderer->SetEnabled(true);
}

void SpecialZombieComponent::Loosen(const std::vector<Ref<Body>>& pieces) {
    for (const auto& piece : pieces) {
        piece->SetMask(kGroundAndBlocksMask);
        piece->SetLinearDamping(kPieceDamping);
        piece->SetAngularDamping(kPieceDamping);
    }
}

Body& SpecialZombieComponent::Trunk() const {
    return *ZombieBodyScript->ZombieBody();
}

void SpecialZombieComponent::SetDepth(float z) {
    GetObject()->SetLocalPosition({Vec2(GetObject()->LocalPosition()), z});
}

Vec2 SpecialZombieComponent::PushFrom(Vec2 point, float strength) const {
    const Vec2 away = Trunk().Position() - point;
    // From a distance of 1 onward the push has its full strength. Nearer it shrinks, to half at
    // 0.5, and at the very same point it is zero instead of a division by zero.
    return strength * away / std::max(glm::length(away), 1.0f);
}

void SpecialZombieComponent::HoldTrunkUpright() {
    // The angle comes first, or the lock would hold the trunk at whatever tilt it had.
    Trunk().SetAngle(0);
    Trunk().SetFixedRotation(true);
}

void SpecialZombieComponent::SetAssemblyInWorld(bool inWorld) {
    for (const auto& body : ParentObject->GetComponentsInChildren<Body>()) {
        body->SetEnabled(inWorld);
        // Bodies that are not dynamic are enabled too, but without this updating.
        body->SetUpdateBody(inWorld && body->IsDynamic());
        if (inWorld) body->MoveToObject();
    }
    // Or it would go on following a trunk that stays behind where it was parked.
    ZombieBodyScript->SetEnabled(inWorld);
}

bool SpecialZombieComponent::TakeBareBlastDamage(float damage) {
    // A zombie that is dead or already blown up refuses the blast, so the caller does not knock or
    // throw it again.
    if (zombieHealth <= 0 || explosion) return false;
    FlashHitColor();
    // Only the body's health pays, not the head's or its armour, and it may fall below zero until
    // Perish sets it to 0.
    zombieHealth -= damage;
    return true;
}

void SpecialZombieComponent::LogBlastDamage(float damage) {
    Log::Info("폭탄 대미지 : {}", damage);
}

void SpecialZombieComponent::Perish() {
    PlaySound(CurrentMonsterData.DeathSoundName);
    zombieHealth = zombieHeadHealth = 0;
}

void SpecialZombieComponent::KnockOrThrow(Vec2 centre) {
    // True if it stands to the left of the blast: at x 3 with the centre at 5, for example.
    const bool left = Position().x < centre.x;
    if (zombieHealth > 0) return Knock(left);
    // The health must be at zero before the death event, so that whatever runs from there finds it
    // dead.
    Perish();
    FlyDeathEvent({1, 1}, left);
}

void SpecialZombieComponent::BlowUpSurroundings() {
    Blast{Position(), kBombRadius, kBombDamage}.Explode(this);
}

void SpecialZombieComponent::DropHelmet(Renderer* helmet, const Hit& hit) {
    // A helmet falls once; later calls find it hidden and spawn nothing.
    if (!IsShown(helmet)) return;
    Hide(helmet);
    ObjectParticleManager::instance->CheckHelmetParticleGeneratingContacts(
        hit.fA, hit.fB, hit.contact, CurrentMonsterData.HelmetTypeName, HelmetShapeType::Circle);
}
