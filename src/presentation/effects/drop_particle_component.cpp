/*
 * Runs one prize from display to pay-off on a single time counter, which serves first the wait and
 * then the flight. `Set` shows the child for the prize, picks the target and attaches the effect;
 * `OnFrame` waits two seconds, flies for one and ends in `Release`, which hides the look and
 * either refreshes a HUD counter or grants the buff. Time spent paused does not count.
 */
#include "presentation/effects/drop_particle_component.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/flight.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/effects/stage_links.h"

REGISTER_COMPONENT(DropParticleComponent);

namespace {

constexpr float kWaitSeconds = 2;
constexpr float kRiseSeconds = 1.5f;
constexpr float kFlightSeconds = 1;
constexpr float kCurrencyY = -0.25f;
constexpr float kBuffStartY = -2.15f;
constexpr float kMushroomSoundDelay = 0.1f;  // seconds
const Vec3 kBehindDrop{0, 0, 3};
const Vec3 kPickEffectOffset{0, 3, 10};

struct DropKind {
    std::string_view child;
    std::string_view effect;
    /// The local y to which a buff rises.
    float riseToY;
};

/// In the order of `DropType`.
constexpr DropKind kDropKinds[] = {
    {"", "", 0},
    {"GOLD", "coin_trail", 0},
    {"BRAIN", "", 0},
    {"MUSHROOM", "mushroom_effect", 1.15f},
    {"MAGNET", "magnet_effect", 1.5f},
    {"REFRESH", "magnet_effect", 1.5f},
    {"NOCOOL", "nocool_effect", 1.5f},
    {"POWER", "pow_effect", 1.5f},
};

// The value itself is the index, so a new `DropType` needs its row at the same position in the
// table.
const DropKind& KindOf(DropType type) {
    return kDropKinds[static_cast<size_t>(type)];
}

}  // namespace

void DropParticleComponent::OnCreate() {
    for (const Ref<Object>& child : GetObject()->Children()) child->SetActive(false);
}

void DropParticleComponent::OnDestroy() {
    dropParticle.Release();
}

void DropParticleComponent::Set(const DropData& dropData) {
    dropType = dropData.type;
    moveDelayTime = kWaitSeconds;
    enabled = true;
    // Start and target begin equal: where no HUD or pet supplies a target, the drop spends its
    // flight in place and still ends in `Release`.
    vStartPos = vTargetPos = Position();
    if (dropType == DropType::NONE) return;

    const DropKind& kind = KindOf(dropType);
    look_ = GetObject()->FindChild(kind.child);
    look_->SetActive(true);
    if (dropType == DropType::GOLD || dropType == DropType::BRAIN) {
        look_->SetLocalPosition({0, kCurrencyY, 0});
        if (PickUpCounters* const hud = StageLinks::Hud()) {
            vTargetPos = dropType == DropType::GOLD ? hud->GetCoinTarget() : hud->GetBrainTarget();
        }
    } else {
        // The rise takes 1.5 s of the 2 s wait, which leaves a buff about half a second at the top
        // before it flies.
        look_->SetLocalPosition({0, kBuffStartY, 0});
        vTargetPos = StageLinks::PetPosition().value_or(vTargetPos);
        Tween::LocalMoveY(look_, kind.riseToY, kRiseSeconds).OnComplete([this] { vStartPos = Position(); });
    }
    dropParticle = ParticleSystemManager::instance->SpawnParticleSystem(
        kind.effect, look_, kBehindDrop, ParticleSystemManager::kUsualLifeSeconds, true, true);
}

void DropParticleComponent::OnFrame() {
    if (MainRoot::IsPaused()) return;
    if (enabled) {
        currentDelayTime += Clock::Delta();
        if (currentDelayTime <= moveDelayTime) return;
        // The counter restarts for the flight and control falls through, so the first step is
        // taken in this same frame: a frame of 0.02 s gives a progress of 0.02 at once.
        currentDelayTime = 0;
        enabled = false;
        start = true;
    }
    if (!start) return;
    currentDelayTime += Clock::Delta();
    GetObject()->SetXY(FlightPoint(vStartPos, vTargetPos, currentDelayTime / kFlightSeconds));
    if (currentDelayTime >= kFlightSeconds) Release();
}

void DropParticleComponent::Release() {
    currentDelayTime = 0;
    start = false;
    dropParticle.Release();
    // `Set` leaves before it finds a look for `NONE`, so this return has to come before `look_` is
    // used.
    if (dropType == DropType::NONE) return;
    look_->SetActive(false);

    if (dropType == DropType::GOLD) {
        if (PickUpCounters* const hud = StageLinks::Hud()) hud->UpdateGold();
    } else if (dropType == DropType::BRAIN) {
        if (PickUpCounters* const hud = StageLinks::Hud()) hud->UpdateBrain();
    } else {
        GrantBuff();
    }
}

void DropParticleComponent::GrantBuff() {
    if (PickUpStage* const stage = StageLinks::Stage()) stage->GrantDrop(dropType);
    // Without a pet the effect plays where the drop ended its flight.
    ParticleSystemManager::instance->SpawnParticleSystem(
        "item_pick", StageLinks::PetPosition().value_or(Position()) + kPickEffectOffset);
    SoundManager::instance->PlaySound("mystery_item_eat");
    if (dropType == DropType::MUSHROOM) SoundManager::instance->PlaySound("mushroom", false, kMushroomSoundDelay);
}
