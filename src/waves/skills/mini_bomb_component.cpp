/*
 * Carries one reusable bomb through parking, wind-up and drive. SetActivate resets it and starts
 * the wind-up; OnFrame counts that down, fixes the direction once and then moves the object,
 * bringing the physics body after it. The run ends in OnCollisionEvent, which deals the blast, or
 * in OnFrame when the driving time is up, and both park it through SetActivate(false).
 */
#include "waves/skills/mini_bomb_component.h"

#include <algorithm>

#include "data/tables/active_skill_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "waves/blast.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiehead_component.h"

REGISTER_COMPONENT(MiniBombComponent);

namespace {

constexpr float kWindUpSeconds = 0.5f, kDriveSeconds = 5;
constexpr float kStartSpeed = 15, kTopSpeed = 50;
constexpr float kRadius = 10;
/// It drives at a point this far ahead of where it stood when it set off.
constexpr float kAimAhead = 56;
constexpr float kFlashSeconds = 0.2f;
constexpr Color kCalm = Color::Grey(0.588f), kRed{1, 0, 0};
constexpr Vec3 kExhaustPlace{-1.3f, 0.2f, 0};
/// Its blast is drawn in front of it.
constexpr float kBlastNearer = -3;

/// Down at the street, it reaches a zombie through his trunk or his head, whatever else of him lies nearer.
bool Reaches(const Blast& blast, const ZombieController& zombie) {
    // One part in reach is enough, and a missing part or one without a body is passed over. With a
    // radius of 10, a trunk 12 away and a head 9 away make a hit.
    for (const ZombiePartComponent* part : {static_cast<const ZombiePartComponent*>(zombie.ZombieBodyScript.Get()),
                                            static_cast<const ZombiePartComponent*>(zombie.ZombieHeadScript.Get())}) {
        const Body* body = part ? part->GetBody().Get() : nullptr;
        if (body && glm::distance(body->Position(), blast.centre) <= blast.radius) return true;
    }
    return false;
}

}  // namespace

void MiniBombComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(debtorAnimator, bombRenderer, BlastLift, BlastInside);
}

void MiniBombComponent::OnCreate() {
    SkillActor::OnCreate();
    BombBody = GetComponentInChildren<Body>();
    BombBody->AddContactHandler({this, &MiniBombComponent::OnCollisionEvent});
}

void MiniBombComponent::SetActivate(bool bActive) {
    activate = bActive;
    rcParticle.Release();
    rcSound.Release();
    // The tween ends before the colour is set, so that no later tint overwrites it.
    flash_.Kill();
    bombRenderer->SetColor(kCalm);
    if (!bActive) SetPosition(kParkingPlace);
    // The object is placed by hand, so the body has to be brought to it, for a start as well as
    // for parking.
    BombBody->MoveToObject();
    if (!bActive) return;

    testDelay = -kWindUpSeconds;
    currentSpeed = kStartSpeed;
    rcParticle = ParticleSystemManager::instance->SpawnParticleSystem("rcbomb", GetObject(), kExhaustPlace,
                                                                      kDriveSeconds, true, true);
    rcSound = SoundManager::instance->PlaySound("rcbomb_run", true);
    flash_ = Tween::Tint(bombRenderer, kRed, kFlashSeconds).Loop();
}

void MiniBombComponent::OnFrame() {
    if (!activate || !IsPlaying()) return;
    if (testDelay < 0) {
        Log::Info("mini bomb starts in {:.2f} s", -testDelay);
        // With frames of 0.2 s the delay goes from -0.5 to -0.3, -0.1 and 0.1: the third frame
        // sets the direction and already drives.
        if ((testDelay += Clock::Delta()) < 0) return;
        // Both points share a height, so the direction comes out as (-1, 0, 0), and moving by
        // minus that goes right.
        const Vec3 away = Vec3(Vec2(Position()), 0) - Vec3(Position().x + kAimAhead, Position().y, 0);
        targetNormal = away / glm::length(away);
    } else {
        testDelay += Clock::Delta();
    }
    currentSpeed = SmoothDamp(currentSpeed, kTopSpeed, velocity, 1, Clock::Delta());
    GetObject()->Translate(-targetNormal * currentSpeed * Clock::Delta());
    BombBody->MoveToObject();
    if (testDelay > kDriveSeconds) SetActivate(false);
}

Vec3 MiniBombComponent::BlastShownAt(Vec2 centre) const {
    Vec3 shown{centre.x, centre.y + BlastLift, Position().z + kBlastNearer};
    if (const Ref<Camera> camera = Camera::Main()) {
        // Only the picture shifts, not the damage. For a strike at x = 30, an inner edge of 25
        // shows it at 25, one of 15 at 20, as the radius of 10 limits the shift, and one of 40 at
        // 30.
        const float inside = camera->Position().x + camera->HalfExtent().x - BlastInside;
        shown.x = std::clamp(inside, centre.x - kRadius, centre.x);
    }
    return shown;
}

bool MiniBombComponent::OnCollisionEvent(Fixture, Fixture other, const Contact&) {
    // Parking clears `activate`, so another zombie touched after the blast sets off no second one.
    if (!activate || other.Tag() != "zombieBody") return true;
    const Blast blast{Position(), kRadius,
                      ActiveSkillDataSettings::instance->DicActiveSkillData["MiniBomb"].DicSkillParameters[1].Damage};
    ParticleSystemManager::instance->SpawnParticleSystem("bomb_ground_explosion", BlastShownAt(blast.centre));
    PlaySound("bomb_explode");
    for (ZombieController* zombie : MonsterManager::instance->LiveZombies()) {
        if (Reaches(blast, *zombie)) blast.Hit(*zombie);
    }
    for (BlockObjectComponent* block : blast.Blocks()) blast.Hit(*block);
    // Parking moves the actor, so it has to follow everything that reads its position.
    SetActivate(false);
    return true;
}
