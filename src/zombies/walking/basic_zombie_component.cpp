/*
 * Runs a walking zombie from activation to removal, frame by frame, and answers hits, knocks,
 * blasts and death. While it lives, a frame ends in its walk and attack; hits come in as separate
 * calls that set animator triggers and may cost it an arm. Both death events retire the colliders,
 * start a death clip or a launch, and mark it dead through `destroy`, which turns the following
 * frames into a countdown. `explosionAnim` runs beside that and steps the flight clips by the
 * body's vertical speed. `destroy` is set only after `OnDeath` or `OnFly`, so overrides of these
 * still see it as false.
 */
#include "zombies/walking/basic_zombie_component.h"

#include "data/main_root.h"
#include "data/state/client_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/effects/object_particle_manager.h"
#include "stagerun/player_manager.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(BasicZombieComponent);

namespace {

constexpr float kArmTearingDamage = 50;
constexpr int kDeathClips = 2;
/// A body at rest on the ground still sinks by rounding errors; slower than this (units a second) it has landed.
constexpr float kLandedSpeed = 0.01f;
// `EnterFlightStep` indexes this with the value of an `ExplosionSequence`, so the order here must
// be that of the enum.
constexpr const char* kFlightTriggers[] = {"FlyTrigger",     "DropTrigger",     "ImpulseTrigger",
                                           "FlyLeftTrigger", "DropLeftTrigger", "ImpulseLeftTrigger"};

}  // namespace

void BasicZombieComponent::Describe(Schema& schema) {
    ZombieController::Describe(schema);
    DESCRIBE_FIELDS(ZombieHeadRenderer, ZombieArmRenderer, ZombieArmObject);
}

void BasicZombieComponent::OnFrame() {
    if (!activateMonster) return;
    ZombieController::OnFrame();
    AfterBaseFrame();

    // `FlyDeathEvent` sets this flag and `destroy` together, so the flight runs beside the
    // countdown below, and a lost stage does not interrupt it.
    if (explosionAnim) {
        UpdateFlight();
    } else if (!destroy && IsStageOver()) {
        // The `Stop` flag is what keeps this to one call; a zombie that had already stopped to
        // attack gets none.
        if (zombieAnimator && !GetBool("Stop")) StandStill();
        return;
    }
    if (destroy) {
        CountDownRemoval();
    } else {
        UpdateWalk();
    }
}

void BasicZombieComponent::UpdateWalk() {
    if (!sirenStatus.enabledSirenSkill && !GetBool("Stun")) AttackUpdate();
}

void BasicZombieComponent::ApproachAndAttack() {
    if (stopDelaySec > 0) {
        stopDelaySec -= Clock::Delta();
        return SetBool("Stop", true);
    }
    attackStart = Position().x <= stopPosition;
    SetBool("Stop", attackStart);
    if (!attackStart) {
        // Being short of the stop position clears the rhythm, so the next arrival strikes at once
        // again.
        attack = false;
        attackDelaySec = 0;
        return;
    }
    // A frame's step can carry it past the stop position, so it is put back exactly there.
    GetObject()->SetXY({stopPosition, Position().y});
    // On arrival `attack` is still false, so the test fails before the delay is touched and the
    // blow falls at once. After that each frame takes its time off the delay: with a default of 2
    // and frames of 0.5, the next blow comes on the fourth frame.
    if (std::exchange(attack, true) && (attackDelaySec -= Clock::Delta()) > 0) return;
    attackDelaySec = defaultAttackDelaySec;
    OnAttack();
}

bool BasicZombieComponent::IsStageOver() const {
    return MainRoot::CurrentGame() == GameReason::Failed;
}

void BasicZombieComponent::UpdateFlight() {
    using enum ExplosionSequence;
    const float rise = ZombieBodyScript ? ZombieBodyScript->LinearVelocity().y : 0;
    switch (animSequence) {
        case FlyTrigger:
        case FlyLeftTrigger:
            if (rise < 0) EnterFlightStep(animSequence == FlyTrigger ? DropTrigger : DropLeftTrigger);
            break;
        case DropTrigger:
        case DropLeftTrigger:
            // A vertical speed of -3 is still a fall, while -0.005 counts as landed.
            if (rise >= -kLandedSpeed)
                EnterFlightStep(animSequence == DropTrigger ? ImpulseTrigger : ImpulseLeftTrigger);
            break;
        case ImpulseTrigger:
        case ImpulseLeftTrigger:
            // This comes one frame after the landing trigger. With the flag cleared, only the
            // removal countdown goes on.
            OnGroundBloodEffect();
            explosionAnim = false;
            break;
    }
}

void BasicZombieComponent::EnterFlightStep(ExplosionSequence step) {
    animSequence = step;
    SetTrigger(kFlightTriggers[static_cast<int>(step)]);
}

void BasicZombieComponent::DeathEvent(bool targetHead, float damage, const Hit& hit) {
    // Only the first death counts; a later one would report a second kill and restart the
    // countdown.
    if (destroy) return;
    RetireParts();
    OnDeath(targetHead, damage, hit);
    BecomeCorpse();
    ZombieKillEvent(targetHead, damage);
}

// Goes through `OnFly` instead of `OnDeath`, so there is neither a beheading nor a standing death
// clip. The kill is reported as a body hit of no damage.
void BasicZombieComponent::FlyDeathEvent(Vec2 vel, bool left) {
    if (destroy) return;
    explosion = true;
    RetireParts();
    if (ZombieBodyScript) StartRoutine(ZombieBodyScript->ActiveExplosion(vel, LaunchFactor()));
    OnFly(left);
    BecomeCorpse();
    ZombieKillEvent(false, 0);
}

void BasicZombieComponent::RetireParts() {
    if (ZombieBodyScript) ZombieBodyScript->Retire();
    if (ZombieHeadScript) ZombieHeadScript->Retire();
}

void BasicZombieComponent::BecomeCorpse() {
    destroyDealySec = kCorpseSeconds;
    destroy = true;
}

void BasicZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    if (targetHead && damage >= kBeheadingDamage) Behead(hit);
    PlayDeath(hit);
}

// Does nothing during a tutorial, when the number is 0 or more, or if the type is already other
// than NONE. The settings are thus committed only at the change to CHECK.
void BasicZombieComponent::MarkInCollection() {
    if (ClientDataSettings::TutorialNumber() >= 0 || CurrentMonsterData.WantedType() != CollectionType::NONE) return;
    CurrentMonsterData.SetWantedType(CollectionType::CHECK);
    ClientDataSettings::SerializeJsonDataCommit();
}

// The first renderer stands for the whole head: once it is hidden, a second call answers false and
// throws no more debris. Without a contact the head still goes, but leaves no debris.
bool BasicZombieComponent::Behead(const Hit& hit) {
    if (ZombieHeadRenderer.empty() || !IsShown(ZombieHeadRenderer.front())) return false;
    if (ZombieHeadScript) ZombieHeadScript->DisableCollider();
    Hide(ZombieHeadRenderer);
    if (hit) {
        ObjectParticleManager::instance->CheckHeadParticleGeneratingContacts(
            hit.fA, hit.fB, hit.contact, CurrentMonsterData.HeadTypeName, Position().z - 1);
    }
    return true;
}

void BasicZombieComponent::PlayDeath(const Hit& hit) {
    SetTrigger(fmt::format("DeathTrigger{}", Random::Range(0, kDeathClips)));
}

void BasicZombieComponent::OnFly(bool left) {
    explosionAnim = true;
    EnterFlightStep(left ? ExplosionSequence::FlyLeftTrigger : ExplosionSequence::FlyTrigger);
}

void BasicZombieComponent::OnHitBody(float damage, const Hit& hit) {
    if (destroy) return;
    TearArm(damage, hit);
    Flinch("HitBodyTrigger");
}

// `CanLoseArm` is asked before the renderer is looked for, so that kinds which keep their arms log
// no warning. A damage of 50 tears the arm off, 49 does not, and an arm already hidden is not torn
// again.
void BasicZombieComponent::TearArm(float damage, const Hit& hit) {
    if (damage < kArmTearingDamage || !CanLoseArm()) return;
    if (!ZombieArmRenderer) return Log::Warning("{} has no arm renderer, so it keeps its arm", Name());
    if (!ZombieArmRenderer->IsEnabled()) return;
    Hide(ZombieArmRenderer);
    if (!hit || !ZombieArmObject) return;
    PlaySound("zombie_seperate");
    ObjectParticleManager::instance->CheckBodyParticleGeneratingContacts(
        hit.fA, hit.fB, hit.contact, CurrentMonsterData.BodyTypeName, ZombieArmObject->Angle() * kDegToRad, Vec3(0));
}

void BasicZombieComponent::OnHitHead(float damage, const Hit& hit) {
    Flinch("HitHeadTrigger");
}

void BasicZombieComponent::OnHitHeadTop(float damage, const Hit& hit) {
    Flinch("HitHeadTopTrigger");
}

void BasicZombieComponent::Flinch(std::string_view trigger) {
    // In the Attack state no trigger is set, so that a hit does not cut the blow short.
    if (!destroy && !IsInState("Attack")) SetTrigger(trigger);
}

void BasicZombieComponent::OnKnockb() {
    if (!destroy || KnocksWhenDead()) SetTrigger("KnockbTrigger");
}

void BasicZombieComponent::OnKnockf() {
    if (!destroy || KnocksWhenDead()) SetTrigger("KnockfTrigger");
}

void BasicZombieComponent::OnAttack() {
    SetTrigger("AttackTrigger");
}

// A focused blow whose target has died in the meantime hits nobody; it does not turn on the batter
// instead. The focus holds for one blow and must be set anew for the next.
void BasicZombieComponent::OnAttackEvent(int param) {
    if (!attackFocus) {
        StrikeBatter();
    } else if (attackTargetComponent && !attackTargetComponent->destroy) {
        attackTargetComponent->OnBatHit();
    }
    attackFocus = false;
}

void BasicZombieComponent::StrikeBatter() {
    if (PlayerManager::instance) PlayerManager::instance->OnAttackEvent(this);
}

// The index changes even without an animator, as only the weights need one.
void BasicZombieComponent::SwitchToSecondLayer() {
    currentLayerIndex = 1;
    if (!zombieAnimator) return;
    zombieAnimator->SetLayerWeight(0, 0);
    zombieAnimator->SetLayerWeight(1, 1);
}

bool BasicZombieComponent::IsShown(const Renderer* renderer) {
    return renderer && renderer->IsEnabled();
}

void BasicZombieComponent::Hide(Renderer* renderer) {
    if (renderer) renderer->SetEnabled(false);
}

void BasicZombieComponent::Hide(const std::vector<Ref<Renderer>>& renderers) {
    for (Renderer* renderer : renderers) Hide(renderer);
}
