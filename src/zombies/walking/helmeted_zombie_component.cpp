/*
 * Dresses the zombie in its helmet variant at set-up and takes the helmet off once, on a hit or
 * with the head. The hit reactions compare the remaining head armour with a threshold before they
 * pass the hit on to the base. Every way of losing the helmet ends in `KnockOffHelmet`.
 */
#include "zombies/walking/helmeted_zombie_component.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "presentation/effects/object_particle_manager.h"
#include "zombies/zombiehead_component.h"

void HelmetedZombieComponent::OnSetUp() {
    BasicZombieComponent::OnSetUp();
    if (HelmetType <= 0 || HelmetMaterials.empty() || !helmet_) return;
    if (HelmetType > std::ssize(HelmetMaterials)) return Log::Error("{} has no helmet variant {}", Name(), HelmetType);
    // Variants count from 1 and the list from 0, so variant 1 takes the first picture.
    helmet_->SetImage(HelmetMaterials[HelmetType - 1]);
}

void HelmetedZombieComponent::OnHitHead(float damage, const Hit& hit) {
    BreakHelmetAt(0, hit);
    BasicZombieComponent::OnHitHead(damage, hit);
}

void HelmetedZombieComponent::OnHitHeadTop(float damage, const Hit& hit) {
    BreakHelmetAt(TopBreakingHealth(), hit);
    BasicZombieComponent::OnHitHeadTop(damage, hit);
}

void HelmetedZombieComponent::RetireParts() {
    BasicZombieComponent::RetireParts();
    if (ZombieHelmetScript) ZombieHelmetScript->Retire();
}

bool HelmetedZombieComponent::Behead(const Hit& hit) {
    // The helmet goes first, and does so even if the base then finds no head left to remove.
    KnockOffHelmet(hit);
    return BasicZombieComponent::Behead(hit);
}

std::string HelmetedZombieComponent::NumberedHelmetDebris() const {
    return CurrentMonsterData.HelmetTypeName + std::to_string(HelmetType);
}

void HelmetedZombieComponent::BreakHelmetAt(float headHealth, const Hit& hit) {
    // With a threshold of 60, armour of 60 or less loses the helmet; with 0 it must be used up.
    if (zombieHeadHealth <= headHealth) KnockOffHelmet(hit);
}

void HelmetedZombieComponent::KnockOffHelmet(const Hit& hit) {
    if (!WearsHelmet()) return;
    // Hiding it makes `WearsHelmet` false, so later calls return early and throw no second helmet.
    Hide(helmet_);
    if (ZombieHelmetScript) {
        ZombieHelmetScript->DisableCollider();
        ZombieHelmetScript->ZombieHeadBody()->SetSensor(true);
    }
    if (!hit) return;
    // The helmets that are tall enough for a collider of their own topple; the rest roll.
    ObjectParticleManager::instance->CheckHelmetParticleGeneratingContacts(
        hit.fA, hit.fB, hit.contact, HelmetDebris(),
        ZombieHelmetScript ? HelmetShapeType::Polygon : HelmetShapeType::Circle);
}
