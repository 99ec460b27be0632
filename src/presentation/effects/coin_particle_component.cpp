/*
 * Throws a coin with physics, then flies it to the HUD's counter. SetParticle launches it and
 * raises enabled; DisableTrans switches the body off and raises start; OnFrame moves the object
 * until the flight time is up, and Release then parks it and updates the gold display.
 */
#include "presentation/effects/coin_particle_component.h"

#include "data/main_root.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "presentation/effects/flight.h"
#include "presentation/effects/parking.h"
#include "presentation/effects/stage_links.h"

REGISTER_COMPONENT(CoinParticleComponent);

namespace {

constexpr float kGravityScale = 5;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void CoinParticleComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(TrailParticeSystem);
}

void CoinParticleComponent::OnCreate() {
    bodyCom = GetComponentInChildren<Body>();
    SetActive(false);
}

void CoinParticleComponent::OnFrame() {
    // Until DisableTrans is called the coin is left to physics. A pause holds the flight where it
    // is, as no time is added.
    if (enabled || MainRoot::IsPaused()) return;
    // It is seen on its target for one frame.
    if (!start) return Release();
    currentDelayTime += Clock::Delta();
    PickUpCounters* const hud = StageLinks::Hud();
    const Vec2 target = hud ? Vec2(hud->GetCoinTarget()) : vStartPos;
    GetObject()->SetXY(FlightPoint(vStartPos, target, currentDelayTime / kFlightSeconds));
    start = currentDelayTime < kFlightSeconds;
}

void CoinParticleComponent::DisableTrans() {
    if (!enabled) return;
    enabled = false;
    start = true;
    // The flight sets out from where physics has carried the body, not from the spawn position.
    vStartPos = bodyCom->Position();
    bodyCom->SetEnabled(false);
    TrailParticeSystem->Play();
}

void CoinParticleComponent::Release() {
    enabled = start = false;
    SetActive(false);
    SetPosition(kParkingPlace);
    if (PickUpCounters* const hud = StageLinks::Hud()) hud->UpdateGold();
}

void CoinParticleComponent::SetParticle(Vec3 position) {
    enabled = true;
    start = false;
    currentDelayTime = 0;
    SetPosition(position);
    SetActive(true);
    TrailParticeSystem->Stop();

    // The sideways push is at most 15 against at least 65 upwards, so a coin leaves within about
    // 13 degrees of straight up.
    const int sideways = Random::Range(-15, 15);
    const int upwards = Random::Range(65, 95);
    bodyCom->SetEnabled(true);
    bodyCom->SetPose(position, 0);
    // An impulse adds to the motion a body already has, so what is left from the coin's last use
    // must be cleared first.
    bodyCom->ResetMotion();
    bodyCom->SetGravityScale(kGravityScale);
    bodyCom->ApplyImpulse(Vec2(sideways, upwards));
}
