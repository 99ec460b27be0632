/*
 * Takes a zombie through a hanging descent, a landing and a walk, with its own way of dying in the
 * air. SetActivate starts a short countdown, at whose end OnFrame hands the jointed bodies to
 * physics through SetHanging. LandingZombie drops the balloon and starts the landing, and
 * OnLandingFinish clears isAirborne if the zombie still lives. OnDeath and SetGrenadeSkill read
 * that flag to choose between the airborne handling, where Cut breaks the assembly apart, and that
 * of a zombie on foot. An empty BallonScript marks the balloon as gone.
 */
#include "zombies/special/airborne_zombie_component.h"

#include "data/tables/skill_parameters.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "stagerun/skill_manager.h"
#include "waves/balloon_component.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(AirborneZombieComponent);

namespace {

constexpr float kReleaseSeconds = 0.2f;
constexpr float kHangingBarHeight = 7.6f, kWalkingBarHeight = 7;
constexpr float kBallImpulse = 120;
constexpr float kJointSeconds = 0.1f;
/// Its place in ZombieHeadRenderer.
constexpr size_t kHelmet = 2;

}  // namespace

void AirborneZombieComponent::Describe(Schema& schema) {
    SpecialZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(Haole, UmbrellaRenderer, BallonScript, HealthComponent, DefaultMesh, CutObjectMesh, DisabledBodys,
                    RevoluteJoints);
}

void AirborneZombieComponent::OnSetUp() {
    SpecialZombieComponent::OnSetUp();
    SetTrigger("AirborneTrigger");
    SetBool("AirborneBool", true);
    HealthComponent->SetLocalPosition({0, kHangingBarHeight, 0});
    Hide(CutObjectMesh);
    ZombieBodyScript->Start();
    ZombieHeadScript->Start();
}

void AirborneZombieComponent::SetActivate(bool active) {
    zombieAnimator->SetEnabled(active);
    activateMonster = false;
    // Deactivating also cancels a release that is still pending. Until the countdown ends,
    // activateMonster stays false and the bodies stay frozen.
    activateMonsterDelaySec = active ? kReleaseSeconds : -1;
    SetHanging(false);
    if (active) CollectHumans();
}

void AirborneZombieComponent::SetHanging(bool hanging) {
    const Ref<Body> head = ZombieHeadScript->ZombieHeadBody();
    // A copy, so that adding the head and the trunk does not make them pieces for the other
    // methods.
    std::vector<Ref<Body>> bodies = DisabledBodys;
    bodies.insert(bodies.end(), {head, ZombieBodyScript->ZombieBody()});
    for (const auto& body : bodies) {
        body->SetUpdateBody(hanging);
        body->SetType(hanging ? BodyType::Dynamic : BodyType::Static);
        // The bodies are brought to their objects before the joints below come on, so that no
        // joint starts out stretched to an old position.
        if (hanging) body->MoveToObject();
    }
    head->GetComponent<Joint>()->SetEnabled(hanging);
    for (const auto& joint : RevoluteJoints) joint->SetEnabled(hanging);
    if (BallonScript) BallonScript->SetActivate(hanging);
}

void AirborneZombieComponent::OnFrame() {
    if (activateMonsterDelaySec > 0) {
        // Counted in ticks, whatever the time scale.
        if ((activateMonsterDelaySec -= Clock::UnscaledDelta()) > 0) return;
        activateMonsterDelaySec = -1;
        activateMonster = true;
        return SetHanging(true);
    }
    // The drops and the health bar follow the falling pieces.
    if (destroy && isAirborne && !BallonScript) {
        Trunk().SetPosition(DisabledBodys.front()->Position());
        // Without this the trunk would gather speed of its own between one placing and the next.
        Trunk().ResetMotion();
    }
    SpecialZombieComponent::OnFrame();
}

void AirborneZombieComponent::DropBalloon() {
    if (!BallonScript) return;
    BallonScript->RemoveJoint();
    // Emptied before the object is destroyed, so a second call stops at the check above.
    std::exchange(BallonScript, {})->GetObject()->Destroy();
}

void AirborneZombieComponent::LandingZombie() {
    // isAirborne stays true until the landing has finished, so it is the missing balloon that
    // keeps a second touch from landing it again.
    if (!isAirborne || destroy || !BallonScript) return;
    TouchDown();
    SetBool("LandingBool", true);
}

void AirborneZombieComponent::TouchDown() {
    DropBalloon();
    // The trunk stops driving its object and loses gravity and spin before the object is set
    // upright at street height; otherwise physics could move it off again.
    Trunk().SetUpdateBody(false);
    Trunk().SetIgnoreGravity(true);
    Trunk().SetFixedRotation(true);
    GetObject()->SetLocalAngle(0);
    GetObject()->SetXY({Position().x, kStreetY});
    ZombieHeadScript->GetComponent<Joint>()->Remove();
    ZombieHeadScript->SetDefaultZombieState();
}

void AirborneZombieComponent::OnLandingFinish() {
    SetBool("LandingBool", false);
    // One killed while landing is not stood up, and keeps isAirborne.
    if (!destroy) StandOnStreet();
}

void AirborneZombieComponent::StandOnStreet() {
    SetBool("AirborneBool", false);
    for (const auto& piece : DisabledBodys) piece->SetSensor(true);
    Trunk().ResetMotion();
    ZombieBodyScript->SetDefaultZombieState();
    isAirborne = false;
    // With the umbrella still up, the bar keeps its hanging height of 7.6 as well.
    if (Haole) return;
    Hide(UmbrellaRenderer);
    HealthComponent->SetLocalPosition({0, kWalkingBarHeight, 0});
}

void AirborneZombieComponent::Cut(Vec2 push) {
    if (BallonScript) {
        DropBalloon();
    } else {
        // Landed, its pieces went through everything; now they must fall on the street.
        for (const auto& piece : DisabledBodys) piece->SetSensor(false);
    }
    HoldTrunkUpright();
    ShowEffect("ragdollzombie_death", CutObjectMesh.front()->Position());
    Hide(DefaultMesh);
    Show(CutObjectMesh);
    Loosen(DisabledBodys);
    // The first joint goes at once, so the push does not drag the trunk along; the other joints
    // hold for another tenth of a second.
    RevoluteJoints.front()->Remove();
    // Cleared first, so the speed of the fall does not mix with the push.
    DisabledBodys.front()->ResetMotion();
    DisabledBodys.front()->ApplyImpulse(push);
    for (const auto& joint : RevoluteJoints) joint->RemoveAfter(kJointSeconds);
}

void AirborneZombieComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    if (!isAirborne) return SpecialZombieComponent::OnDeath(targetHead, damage, hit);
    MarkInCollection();
    // An empty hit makes no cut here. SetGrenadeSkill passes one after making its own cut, so the
    // pieces are not pushed twice.
    if (hit) Cut(PushFrom(hit.fA.GetBody()->Position(), kBallImpulse));
}

void AirborneZombieComponent::FlyDeathEvent(Vec2 vel, bool left) {
    if (destroy) return;
    // The joints go and the pieces turn into static sensors before the base class throws the
    // zombie, so they neither hold it back nor bump into anything.
    for (const auto& joint : RevoluteJoints) joint->Remove();
    for (const auto& piece : DisabledBodys) {
        piece->SetType(BodyType::Static);
        piece->SetSensor(true);
    }
    SpecialZombieComponent::FlyDeathEvent(vel, left);
}

void AirborneZombieComponent::KnockOffHelmet(const Hit& hit) {
    // With fewer than three head renderers there is no helmet to drop.
    if (ZombieHeadRenderer.size() > kHelmet) DropHelmet(ZombieHeadRenderer[kHelmet], hit);
}

bool AirborneZombieComponent::Behead(const Hit& hit) {
    KnockOffHelmet(hit);
    return SpecialZombieComponent::Behead(hit);
}

void AirborneZombieComponent::OnHitHead(float damage, const Hit& hit) {
    // The helmet stays on through hits that leave the head some health.
    if (zombieHeadHealth <= 0) KnockOffHelmet(hit);
    SpecialZombieComponent::OnHitHead(damage, hit);
}

void AirborneZombieComponent::OnHitHeadTop(float damage, const Hit& hit) {
    if (zombieHeadHealth <= 0) KnockOffHelmet(hit);
    SpecialZombieComponent::OnHitHeadTop(damage, hit);
}

void AirborneZombieComponent::SetMineSkill(SKillParameters& skillParam) {
    if (destroy || !IsPlantedMine(skillParam)) return;
    // Called to record this zombie on the mine; the result is not used.
    SkillManager::instance->GetBaseballLinearDamage(skillParam, this, nullptr);
    // Rounded before armour: 50.4 becomes 50, and armour 0.2 leaves 40.
    const float damage = static_cast<float>(RoundToInt(skillParam.Damage)) * (1 - zombieArmor);
    Log::Info("mine : {}", damage);
    zombieHealth -= damage;
    if (zombieHealth > 0) {
        ShowHit(Part::Body);
        return OnHitBody(damage, {});
    }
    Perish();
    TouchDown();
    OnLandingFinish();
    DeathEvent(false, damage, {});
}

void AirborneZombieComponent::SetGrenadeSkill(float damage, float radius, Vec2 baseballPos) {
    // Before its release its bodies are still where it was parked.
    if (!activateMonster || !TakeBareBlastDamage(damage)) return;
    LogBlastDamage(damage);
    if (!isAirborne) return KnockOrThrow(baseballPos);
    // A blast that it survives in the air neither knocks nor throws it.
    if (zombieHealth > 0) return;
    Perish();
    // The cut comes from here, where the blast's position is known; the empty hit passed on below
    // carries none.
    Cut(PushFrom(baseballPos, kBlastImpulse));
    DeathEvent(false, damage, {});
}
