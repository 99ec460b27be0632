/*
 * Runs a pitcher that enters beside its rival, halts at a set offset from his stop and then throws
 * on a countdown. SetActivate works out its start and its stop from mikeController, which must be
 * assigned by then. OnFrame first waits for it to reach the stop, then starts the fight, and from
 * there on alternates between starting an attack and releasing that attack's single ball partway
 * through the animation.
 */
#include "zombies/bosses/throw_zombie_component.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"
#include "zombies/bosses/boss_zombie_component.h"
#include "zombies/bosses/mike_zombie_component.h"

REGISTER_COMPONENT(ThrowZombieComponent);

namespace {

// From the rival.
constexpr Vec3 kEntrance(15, 13, 0);
// Added to the rival's stop: if he stops at x 20, it stops at 17.
constexpr float kStand = -3;

constexpr float kFirstPitchSeconds = 1;
constexpr float kReleaseTime = 0.5f;

}  // namespace

void ThrowZombieComponent::Describe(Schema& schema) {
    BasicZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(ZombieThrowTrans, throwBallDelaySec);
}

void ThrowZombieComponent::SetActivate(bool active) {
    if (active) {
        const Vec3 place = mikeController->Position() + kEntrance;
        SetPosition({place.x, std::max(place.y, 0.0f), place.z});
        stopPosition = mikeController->StopPosition() + kStand;
    }
    BasicZombieComponent::SetActivate(active);
}

void ThrowZombieComponent::OnFrame() {
    if (!activateMonster || !mikeController) return;
    // Passed on before the early return, so that the paused frames report the pause too.
    PauseGameState(MainRoot::IsPaused());
    if (MainRoot::IsPaused()) return;

    if (!throwStart) {
        if (Position().x > stopPosition) return;
        // One frame's step can overshoot, so x is set to the exact stop.
        GetObject()->SetXY({stopPosition, Position().y});
        SetBool("Stop", true);
        throwStart = true;
        throwBallDelay = kFirstPitchSeconds;
        BossZombieComponent::StartFight();
    }
    if ((throwBallDelay -= Clock::Delta()) <= 0) {
        // Rearms the release, or this attack would let no ball go.
        ballThrow = false;
        throwBallDelay = throwBallDelaySec;
        OnAttack();
    } else if (!ballThrow && IsInState("Attack") && zombieAnimator->NormalizedTime() >= kReleaseTime) {
        ballThrow = true;
        GamePlaySystem::instance->OnCreateMonsterBaseball(SkillSlot::kZombieBall, ZombieThrowTrans->Position());
        mikeController->ThrowEvent();
    }
}

void ThrowZombieComponent::OnBallHit(Part part, SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit) {
    // A hit restarts the full wait: with 0.4 of 3 seconds left, it is 3 again.
    throwBallDelay = throwBallDelaySec;
    SetTrigger("HitBodyTrigger");
}
