/*
 * Watches the trunk's tilt and speed each frame to choose between the animated and the limp state,
 * and to decide when the body comes apart. Kills, hard flings, lying still and fast drill balls
 * all end in Split, which destroyEvent lets through once. After that OnFrame waits for the trunk
 * to slow down or drop low enough, then makes the corpse and reports the kill. Once destroy is
 * set, only the state update and the removal countdown still run.
 */
#include "zombies/special/ragdoll_zombie_component.h"

#include "data/state/client_data_settings.h"
#include "data/tables/ball_kind.h"
#include "data/tables/skill_parameters.h"
#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/effects/object_particle_manager.h"
#include "zombies/special/limp_limb.h"
#include "zombies/zombiebody_component.h"

REGISTER_COMPONENT(RagdollZombieComponent);

namespace {

constexpr float kUprightDegrees = 15;
// In units a second.
constexpr float kRestSpeed = 2;
constexpr float kFlungSpeed = 10;
constexpr float kFlungAnimatedSpeed = 40;
constexpr float kDrillSpeed = 35;

constexpr float kDownY = -7.5f;
constexpr float kDrillImpulse = 450;
constexpr float kDrillJointSeconds = 0.1f;
/// In the world, not from the camera.
constexpr float kAreaHalfWidth = 30, kAreaBottom = -16, kAreaTop = 25;

}  // namespace

void RagdollZombieComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(DefaultMesh, CutObjectMesh, DisabledBodys, RevoluteJoints);
}

void RagdollZombieComponent::OnSetUp() {
    SpecialZombieComponent::OnSetUp();
    SetLimbsLimp(false);
    Hide(CutObjectMesh);
}

void RagdollZombieComponent::SetActivate(bool active) {
    SetAssemblyInWorld(active);
    SpecialZombieComponent::SetActivate(active);
}

void RagdollZombieComponent::OnFrame() {
    ZombieController::OnFrame();

    const bool moving = ZombieBodyScript->Ragdolled();
    const bool upright = std::abs(ZombieBodyScript->Rotation()) <= kUprightDegrees;
    // Both conditions must agree before the state changes. A moving body tilted by 10 degrees
    // stays animated, one at 40 goes limp, and if it comes to rest at 40 it stays limp until it is
    // upright again.
    if (moving && !upright) SetState(RagdollState::ragdolled);
    if (!moving && upright) SetState(RagdollState::animated);
    if (destroy) return CountDownRemoval();

    const float speed = glm::length(ZombieBodyScript->LinearVelocity());
    // With the animator off, a limp body holds together at speed 5 but breaks at 12, or at 1.5
    // when it has come to rest.
    const bool breaks =
        zombieAnimator->IsEnabled() ? speed >= kFlungAnimatedSpeed : speed >= kFlungSpeed || speed <= kRestSpeed;
    if (ragdollState == RagdollState::ragdolled && breaks) splitZombie();

    // The speed was read before the split, so a body that breaks because it lies still is paid for
    // in the same frame.
    if (destroyEvent && (speed <= kRestSpeed || Position().y <= kDownY)) {
        BecomeCorpse();
        ZombieKillEvent(false, 0);
    } else if (activateMonster && IsOutOfArea()) {
        // Leaving the area reports no kill. Setting destroyEvent as well keeps a later hit from
        // splitting it.
        destroyEvent = destroy = true;
    }
}

bool RagdollZombieComponent::IsOutOfArea() const {
    // It must be far out both sideways and in height: at x 35 it stays while y is 0 and goes when
    // y is -20.
    return std::abs(Position().x) >= kAreaHalfWidth && (Position().y <= kAreaBottom || Position().y >= kAreaTop);
}

void RagdollZombieComponent::SetState(RagdollState state) {
    // OnFrame asks for a state nearly every frame, so an unchanged one must not touch the animator
    // or the limbs.
    if (std::exchange(ragdollState, state) == state) return;
    zombieAnimator->SetEnabled(state == RagdollState::animated);
    SetLimbsLimp(state == RagdollState::ragdolled);
}

void RagdollZombieComponent::SetLimbsLimp(bool limp) {
    for (const auto& limb : GetComponentsInChildren<LimpLimb>()) limb->SetEnabled(limp);
}

void RagdollZombieComponent::OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    const float speed = std::abs(hit.fA.GetBody()->Velocity().x) + std::abs(hit.fB.GetBody()->Velocity().y);
    const std::optional<float> damage = RollBallDamage(part, skillParam, hit);
    // A hit that rolls no damage ends here, and so cannot drill it apart either.
    if (!damage) return;
    TakeDamage(part, *damage);
    if (zombieHealth > 0) {
        ShowHit(part);
    } else {
        Perish();
        splitZombie();
    }
    // A fast enough drill ball splits a body that is still standing, even with health left.
    if (zombieAnimator->IsEnabled() && speed >= kDrillSpeed && skillParam.MainType == BallKind::kPenetration) {
        splitZombie(baseballPos);
    }
}

void RagdollZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    FlashHitColor();
    // The damage is not used: a blast only shoves the trunk, and what follows depends on how it
    // then tilts and moves.
    Trunk().ApplyImpulse(PushFrom(baseballPos, kBlastImpulse));
    PlaySound(CurrentMonsterData.DeathSoundName);
}

void RagdollZombieComponent::FlyDeathEvent(Vec2 vel, bool left) {
    StartRoutine(ZombieBodyScript->ActiveExplosion(vel, 1));
}

void RagdollZombieComponent::splitZombie(Vec2 baseballPos) {
    // Split has its own check, but a body already in pieces must not be set upright and pushed
    // again either.
    if (destroyEvent) return;
    // The joints hold for another 0.1 seconds, so the push on the trunk still tugs the other
    // pieces along before they part.
    Split(kDrillJointSeconds);
    HoldTrunkUpright();
    Trunk().ApplyImpulse(PushFrom(baseballPos, kDrillImpulse));
}

void RagdollZombieComponent::Split(float jointSeconds) {
    if (std::exchange(destroyEvent, true)) return;
    // Needs at least one cut mesh.
    ShowEffect("ragdollzombie_death", CutObjectMesh.front()->Position());
    PlaySound("zombie_seperate");
    // The loose pieces now move by physics, so the limbs must stop being steered.
    SetLimbsLimp(false);
    Hide(DefaultMesh);
    Show(CutObjectMesh);
    Loosen(DisabledBodys);
    for (const auto& joint : RevoluteJoints) jointSeconds > 0 ? joint->RemoveAfter(jointSeconds) : joint->Remove();

    // Without a helmet type there is no brain, neither as a particle nor in the count.
    if (CurrentMonsterData.HelmetTypeName.empty()) return;
    ClientDataSettings::instance->AddBrain(1);
    // Needs two pieces, since at() throws otherwise. The contact is an empty one because no
    // collision brought this about.
    ObjectParticleManager::instance->CheckHelmetParticleGeneratingContacts(
        DisabledBodys.at(0)->FirstFixture(), DisabledBodys.at(1)->FirstFixture(), Contact(),
        CurrentMonsterData.HelmetTypeName, HelmetShapeType::Brain);
}
