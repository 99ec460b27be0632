/*
 * Runs a rider whose hit reactions pass through Stagger, which deals with the helmet and then the
 * board, while knocks go to ThrowOff directly. The visible SkateMesh is the record of riding, so
 * the change to the second layer happens once.
 */
#include "zombies/walking/skater_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/effects/object_particle_manager.h"
#include "zombies/zombiebody_component.h"

REGISTER_COMPONENT(SkaterZombieComponent);

namespace {

/// Where the loose board starts, from the zombie.
constexpr Vec3 kBoardOffset(-1, 0, -3);

}  // namespace

void SkaterZombieComponent::Describe(Schema& schema) {
    HelmetedZombieComponent::Describe(schema);
    schema.Field("HelmetRenderer", helmet_);
    DESCRIBE_FIELDS(Boarder, SkateMesh, SkateMesh2, HelmetMaterials);
}

void SkaterZombieComponent::OnSetUp() {
    HelmetedZombieComponent::OnSetUp();
    // With SkateMesh hidden from the start, ThrowOff returns at once and a big ball can knock it
    // back straight away.
    if (!Boarder) HideBoard();
    // Hiding the helmet also makes WearsHelmet false, whatever HelmetType says.
    if (zombieBox) Hide(helmet_);
}

void SkaterZombieComponent::HideBoard() {
    Hide(SkateMesh);
    Hide(SkateMesh2);
}

void SkaterZombieComponent::ThrowOff() {
    if (!IsShown(SkateMesh)) return;
    SwitchToSecondLayer();
    HideBoard();
    // For a zombie at x 10 the loose board starts at x 9, and 3 nearer in depth.
    ObjectParticleManager::instance->CheckBodyParticleGeneratingContacts(
        ZombieBodyScript->ZombieBody()->FirstFixture(), CurrentMonsterData.BodyTypeName, 0, Position() + kBoardOffset);
}

void SkaterZombieComponent::Stagger(const Hit& hit) {
    BreakHelmetAt(0, hit);
    ThrowOff();
}

void SkaterZombieComponent::OnKnockb() {
    // The layer must change before the base reacts, so that the knock is handled with the walker's
    // layer in use.
    ThrowOff();
    HelmetedZombieComponent::OnKnockb();
}

void SkaterZombieComponent::OnKnockf() {
    ThrowOff();
    HelmetedZombieComponent::OnKnockf();
}

void SkaterZombieComponent::OnHitBody(float damage, const Hit& hit) {
    Stagger(hit);
    Flinch("HitHeadTrigger");
}

void SkaterZombieComponent::OnHitHead(float damage, const Hit& hit) {
    Stagger(hit);
    SetTrigger("HitHeadTrigger");
}

void SkaterZombieComponent::OnHitHeadTop(float damage, const Hit& hit) {
    Stagger(hit);
    SetTrigger("HitHeadTopTrigger");
}

void SkaterZombieComponent::OnAttackEvent(int param) {
    if (param == currentLayerIndex) HelmetedZombieComponent::OnAttackEvent(param);
}

// Replaces the base's version without calling it, so neither the damage nor a head kill alters the
// clip.
void SkaterZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    if (hit) KnockOffHelmet(hit);
    SetTrigger("DeathTrigger");
}

void SkaterZombieComponent::OnFly(bool left) {
    HideBoard();
    HelmetedZombieComponent::OnFly(left);
}
