/*
 * Moves a brain through its stages by two flags. SetParticle throws the body and raises enabled;
 * DisableTrans lowers that and raises start; OnFrame then carries the body to the HUD and lowers
 * start on arrival. With both flags down the body is hidden until the next SetParticle.
 */
#include "presentation/effects/brain_particle_component.h"

#include "engine/core/clock.h"
#include "engine/particles/squashy_body.h"
#include "engine/scene/schema.h"
#include "presentation/effects/flight.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/effects/stage_links.h"

REGISTER_COMPONENT(BrainParticleComponent);

namespace {

constexpr float kGrownScale = 1.5f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void BrainParticleComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(BrainJellyMesh, growObject);
}

void BrainParticleComponent::OnCreate() {
    BrainJellyMesh->Touched.Add({this, &BrainParticleComponent::OnJellyCollisionEnter});
    BrainJellyMesh->SetActive(false);
}

void BrainParticleComponent::OnFrame() {
    if (!start) {
        // Reached the frame after the flight ends, so the brain is seen on its target once before
        // it goes.
        if (!enabled) BrainJellyMesh->SetActive(false);
        return;
    }
    currentDelayTime += Clock::Delta();
    PickUpCounters* const hud = StageLinks::Hud();
    // Read anew each frame, so the flight follows a target that moves. Without a HUD the target is
    // the starting point.
    const Vec2 target = hud ? Vec2(hud->GetBrainTarget()) : vStartPos;
    // The share flown is 0.5 after 0.25 seconds, and can pass 1 on the last step.
    BrainJellyMesh->Place({FlightPoint(vStartPos, target, currentDelayTime / kFlightSeconds), 0});
    if (currentDelayTime < kFlightSeconds) return;
    start = false;
    if (hud) hud->UpdateBrain();
}

void BrainParticleComponent::DisableTrans() {
    // A second call during the flight must not restart it from the place reached so far.
    if (!enabled) return;
    enabled = false;
    start = true;
    vStartPos = BrainJellyMesh->Position();
    // OnFrame places the body from here on, so the simulation has to let go of it.
    BrainJellyMesh->SetSimulated(false);
}

void BrainParticleComponent::SetParticle(Vec3 position, Vec2 force, float length) {
    enabled = true;
    start = false;
    isGrounded = false;
    currentDelayTime = 0;
    BrainJellyMesh->SetActive(true);
    BrainJellyMesh->SetSimulated(true);
    BrainJellyMesh->Place(position);
    BrainJellyMesh->AddForce(force);
    BrainJellyMesh->AddTorque(length);

    // A tween left from the last spawn would fight the reset to scale 1 and the new growth.
    brainSequence.Kill();
    growObject->SetLocalScale(1);
    brainSequence = Tween::Scale(growObject, kGrownScale, kGrowSeconds).Easing(Ease::InQuad);
}

void BrainParticleComponent::OnJellyCollisionEnter() {
    // Later touches are ignored until SetParticle clears the flag, so each spawn spills once.
    if (std::exchange(isGrounded, true)) return;
    ParticleSystemManager::instance->SpawnParticleSystem("brain_pink_blood",
                                                         BrainJellyMesh->Position() - Vec3(0, 0, 3));
}
