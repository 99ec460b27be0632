/*
 * Hangs a zombie from a balloon on a jointed rope and ends it in one of two ways. If the balloon
 * is hit, OnBalloonHit undoes the rope and empties the health, and LandingZombie later makes the
 * corpse and pays for the kill. If the zombie itself is killed, DeathEvent pays at once and
 * OnDeath lets it drop. Both ways pay through PayOnce, whose flag keeps a landing after a direct
 * death from paying again.
 */
#include "zombies/special/balloon_zombie_component.h"

#include "engine/scene/schema.h"
#include "waves/balloon_component.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(BalloonZombieComponent);

namespace {

constexpr float kBarHeight = 2;
constexpr float kRopeSeconds = 0.1f;

}  // namespace

void BalloonZombieComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(BallonScript, HealthComponent, RopeRevoluteJoints);
}

void BalloonZombieComponent::OnSetUp() {
    SpecialZombieComponent::OnSetUp();
    activateMonster = true;
    HealthComponent->SetLocalPosition({0, kBarHeight, 0});
    ZombieBodyScript->Start();
    ZombieBodyScript->DisableCollider();
}

void BalloonZombieComponent::SetActivate(bool active) {
    SetAssemblyInWorld(active);
    SpecialZombieComponent::SetActivate(active);
}

void BalloonZombieComponent::OnFrame() {
    // Calls ZombieController's frame directly, passing over the one in SpecialZombieComponent.
    ZombieController::OnFrame();
    if (destroy) CountDownRemoval();
}

void BalloonZombieComponent::OnBalloonHit() {
    if (!BallonScript) return;
    // Emptied before the pop, so a second hit returns above and OnDeath finds no balloon to
    // detach.
    std::exchange(BallonScript, {})->Pop();
    balloonDestroy = true;
    for (const auto& joint : RopeRevoluteJoints) {
        joint->Remove();
        // The last joint's object is kept. It is told apart by address, so the loop must go by
        // reference: a copy would never match.
        if (&joint != &RopeRevoluteJoints.back()) joint->GetObject()->DestroyAfter(kRopeSeconds);
    }
    // One that was already dead has had its parts retired and its death animation started.
    if (destroy) return;
    RetireParts();
    // The head falls with the rest, and must not catch on anything as it goes.
    ZombieHeadScript->ZombieHeadBody()->SetSensor(true);
    SetTrigger("DeathTrigger0");
    // Health is emptied without DeathEvent, so the kill is not paid until it lands.
    zombieHealth = zombieHeadHealth = 0;
}

void BalloonZombieComponent::LandingZombie() {
    // Only the first landing counts.
    if (!std::exchange(isAirborne, false)) return;
    HoldTrunkUpright();
    ShowEffect("ragdollzombie_death", {Trunk().Position(), 0});
    RopeRevoluteJoints.back()->Remove();
    SetTrigger("LandingTrigger");
    // No ball is involved, so the head's own fixture stands in for the ball's and the trunk's for
    // the part struck.
    if (Behead({ZombieHeadScript->ZombieHeadBody()->FirstFixture(), Trunk().FirstFixture()}))
        ZombieHeadScript->ZombieHeadBody()->SetSensor(true);
    BecomeCorpse();
    PayOnce(false, 0);
}

void BalloonZombieComponent::PayOnce(bool targetHead, float damage) {
    if (!std::exchange(paid_, true)) ZombieKillEvent(targetHead, damage);
}

void BalloonZombieComponent::DeathEvent(bool targetHead, float damage, const Hit& hit) {
    // Once paid, further deaths are ignored, including one that comes after the landing.
    if (paid_) return;
    RetireParts();
    PayOnce(targetHead, damage);
    OnDeath(targetHead, damage, hit);
}

void BalloonZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    if (BallonScript) BallonScript->RemoveJoint();
    RopeRevoluteJoints.back()->Remove();
    HoldTrunkUpright();
    SetTrigger("DeathTrigger0");
    // Without a ball the push is the one that SetGrenadeSkill stored.
    Trunk().ApplyImpulse(hit ? PushFrom(hit.fA.GetBody()->Position(), kBlastImpulse) : grenadeForceVector);
}

void BalloonZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    if (!TakeBareBlastDamage(damage)) return;
    LogBlastDamage(damage);
    if (zombieHealth > 0) return;
    Perish();
    // Must be set before DeathEvent, which leads straight to OnDeath with an empty hit.
    grenadeForceVector = PushFrom(baseballPos, kBlastImpulse);
    DeathEvent(false, damage, {});
}
