/*
 * Runs the zombie through waiting, peeking, climbing and walking, with timers that follow the
 * animator's states. UpdateWalk starts the first rise, UpdatePeeking alternates peeks and hiding
 * until count reaches upCount, and ClimbOut ends the stay. bManhole is cleared first and bStand
 * only later in the climb; IsOut needs both to be false. Most hit and death overrides ask IsOut
 * and hand over to the base class once it is true, and until then answer with something that suits
 * a body stuck in a hole.
 */
#include "zombies/special/manhole_zombie_component.h"

#include "data/main_root.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/effects/particle_system_manager.h"
#include "zombies/zombie_manhole_component.h"
#include "zombies/zombiebody_component.h"

REGISTER_COMPONENT(ManholeZombieComponent);

namespace {

/// The share of the climb at which it is clear of the hole.
constexpr float kClearOfHole = 0.7f;
constexpr float kCorpseInHoleSeconds = 1;

/// Counts up, and answers true and starts over once the time is passed.
bool Passes(float& elapsed, float seconds) {
    // The time must be exceeded, not just met, and what runs over is dropped. It counts only when
    // called, so a timer stands still in every frame that skips it.
    if ((elapsed += Clock::Delta()) <= seconds) return false;
    elapsed = 0;
    return true;
}

}  // namespace

void ManholeZombieComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(HelmetMesh, ZombieManholeScript, ManholeRenderer, ManholeRenderer2, shadowComponent, startTime,
                    upTime, hideTime, upCount);
}

void ManholeZombieComponent::OnSetUp() {
    SpecialZombieComponent::OnSetUp();
    Hide(shadowComponent);
    ZombieBodyScript->Start();
    // Not DisableCollider, which would let go of the gravity body for good.
    ZombieBodyScript->ZombiePartComponent::DisableCollider();
    stopPosition = StopLine();
    SetTrigger("ManholeTrigger");
}

void ManholeZombieComponent::OnAfterFrame() {
    if (IsOut()) SetDepth(kMidStreetZ);
}

void ManholeZombieComponent::UpdateWalk() {
    // The siren and a stun hold up the whole sequence, timers included; it goes on from the same
    // point afterwards.
    if (sirenStatus.enabledSirenSkill || GetBool("Stun")) return;
    AttackUpdate();
    if (MainRoot::CurrentScene() != SceneReason::MainGameScene) return;
    if (!bStart && Passes(fStartDelaySec, startTime)) {
        bStart = true;
        SetTrigger("UpTrigger");
    }
    if (bManhole) UpdatePeeking();
    // The cover goes before the clip ends, as soon as 0.7 of the climb has played.
    if (bStand && IsInState("StandUp") && zombieAnimator->NormalizedTime() > kClearOfHole) ClimbOut();
}

void ManholeZombieComponent::UpdatePeeking() {
    // With upCount 2 it hides twice: count becomes 1 and then 2, each time with a new rise, and
    // the third rise leads to the climb instead of another peek.
    if (count < upCount) {
        if (IsInState("ManHoleIdle") && Passes(fUpDelaySec, upTime)) SetTrigger("DownTrigger");
        if (IsInState("Wait") && Passes(fHideDelaySec, hideTime)) {
            ++count;
            SetTrigger("UpTrigger");
        }
    } else if (IsInState("Up") || IsInState("ManHoleIdle")) {
        // A stun or the siren can outlast the last rise, and must not leave it peeking for ever.
        SetTrigger("StandUpTrigger");
        // Takes back what OnSetUp disabled. The body can be struck from here on, but OnHitBody,
        // OnKnockb and OnKnockf stay without effect until ClimbOut.
        ZombieBodyScript->EnableCollider();
        bManhole = false;
        bStand = true;
        SetBool("Manhole", false);
    }
}

void ManholeZombieComponent::ClimbOut() {
    // From here IsOut is true, so hits, deaths and the depth set in OnAfterFrame follow the rules
    // of the street.
    bStand = false;
    Hide({ManholeRenderer, ManholeRenderer2});
    ZombieManholeScript->DisableCollider();
    shadowComponent->SetEnabled(true);
}

void ManholeZombieComponent::OnHeadStruck(std::string_view trigger, const Hit& hit) {
    if (zombieHeadHealth <= 0) DropHelmet(HelmetMesh, hit);
    if (IsOut()) return Flinch(trigger);
    // A struck head starts both waits afresh, so time left over from this peek cannot shorten the
    // next one. The number of peeks so far is kept.
    fUpDelaySec = fHideDelaySec = 0;
    // After the last rise it no longer ducks, which would get in the way of the climb.
    if (count < upCount) SetTrigger("ManholeHeadHitTrigger");
}

bool ManholeZombieComponent::Behead(const Hit& hit) {
    // The helmet may have gone already in OnHeadStruck; DropHelmet does nothing for one that is
    // hidden.
    DropHelmet(HelmetMesh, hit);
    return SpecialZombieComponent::Behead(hit);
}

void ManholeZombieComponent::OnHitBody(float damage, const Hit& hit) {
    if (IsOut()) SpecialZombieComponent::OnHitBody(damage, hit);
}

void ManholeZombieComponent::OnKnockb() {
    if (IsOut()) SpecialZombieComponent::OnKnockb();
}

void ManholeZombieComponent::OnKnockf() {
    if (IsOut()) SpecialZombieComponent::OnKnockf();
}

void ManholeZombieComponent::RetireParts() {
    SpecialZombieComponent::RetireParts();
    ZombieManholeScript->Retire();
}

void ManholeZombieComponent::DeathEvent(bool targetHead, float damage, const Hit& hit) {
    if (destroy) return;
    SpecialZombieComponent::DeathEvent(targetHead, damage, hit);
    // Set after the base call so that this shorter stay has the last word. The check of destroy
    // above keeps a second death from starting the countdown again.
    if (!IsOut()) destroyDealySec = kCorpseInHoleSeconds;
}

void ManholeZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    if (IsOut()) return SpecialZombieComponent::OnDeath(targetHead, damage, hit);
    // The base class is passed over in the hole, so the collection has to be marked here.
    MarkInCollection();
    SetTrigger("ManholeHeadHitTrigger");
}

void ManholeZombieComponent::FlyDeathEvent(Vec2 vel, bool left) {
    if (IsOut() || destroy) return SpecialZombieComponent::FlyDeathEvent(vel, left);
    // A blast in the hole kills without a throw, so vel and left go unused. The flag makes
    // TakeBareBlastDamage refuse later blasts.
    explosion = true;
    RetireParts();
    if (IsInState("ManHoleIdle")) SetTrigger("ManholeHeadHitTrigger");
    BecomeCorpse();
    ZombieKillEvent(false, 0);
}

void ManholeZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    // The place is tested first because TakeBareBlastDamage already takes the health off. A blast
    // while it hides in \"Wait\" or climbs therefore costs it nothing.
    if ((IsOut() || IsInState("ManHoleIdle")) && TakeBareBlastDamage(damage)) KnockOrThrow(baseballPos);
}

void ManholeZombieComponent::OnGroundBloodEffect() {
    // A name of fewer than two characters counts as no effect.
    if (bManhole || CurrentMonsterData.GroundParticleName.size() < 2) return;
    ParticleSystemManager::instance->SpawnParticleSystem(CurrentMonsterData.GroundParticleName,
                                                         GroundEffectPositionObject->Position() + Vec3(0, -0.2f, 3));
}

void ManholeZombieComponent::EffectDeath() {
    SpecialZombieComponent::EffectDeath();
    if (!bManhole)
        ParticleSystemManager::instance->SpawnParticleSystem(CurrentMonsterData.DeathParticleName, Position());
}
