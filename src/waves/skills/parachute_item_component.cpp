#include "waves/skills/parachute_item_component.h"

#include "data/tables/ball_kind.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/active_skill_manager.h"
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/skills/parachute_airborne_component.h"

REGISTER_COMPONENT(ParachuteItemComponent);

namespace {

constexpr std::string_view kBallOfKind[] = {BallKind::kIce,         BallKind::kFire, BallKind::kSplit,
                                            BallKind::kPenetration, BallKind::kMine, BallKind::kBomb};
constexpr float kHoverSeconds = 2, kFlightSeconds = 1;
constexpr Vec3 kGlowPlace{0, -0.8f, 3};

}  // namespace

void ParachuteItemComponent::SetParachuteType(ParachuteType type, Vec3 position, ParachuteAirborneComponent* parent) {
    if (journey_.IsAlive()) {
        // Its crate has moved on to the drop that comes now.
        parentParachuteComponent = nullptr;
        ActiveParachute();
    }
    parentParachuteComponent = parent;
    parachuteType = type;
    SetPosition(position);
    GetObject()->Child(static_cast<int>(type))->SetActive(true);
    // Only a ball glows; a rewind comes plain.
    if (type <= ParachuteType::Bombball) {
        itemParticleData = ParticleSystemManager::instance->SpawnParticleSystem("Item_effect", GetObject(), kGlowPlace,
                                                                                kHoverSeconds, true, true);
    }
    journey_ = Tween::After(this, kHoverSeconds, {this, &ParachuteItemComponent::FlyToPet});
    // The crate opens even in a pause, which holds only the tweens that it found running.
    if (MainRoot::IsPaused()) journey_.Pause();
}

void ParachuteItemComponent::FlyToPet() {
    const auto pet = PetManager::instance->CurrentPetController();
    if (!pet) return DisableTrans();
    journey_ = Tween::Move(this, {Vec2(pet->Position()) + Vec2(0, 0.8f), 0}, kFlightSeconds)
                   .Easing(Ease::OutExpo)
                   .OnComplete({this, &ParachuteItemComponent::ActiveParachute});
}

void ParachuteItemComponent::ActiveParachute() {
    SoundManager::instance->PlaySound("mystery_item_eat");
    if (parachuteType < ParachuteType::FirstAid)
        ActiveSkillManager::instance->ActiveParachuteBallName = kBallOfKind[static_cast<int>(parachuteType)];
    if (parachuteType == ParachuteType::Rewind) SkillManager::instance->RewindEverySlot();
    DisableTrans();
    // A crate that has been sent off again since is bringing another drop, which this one leaves alone.
    const auto crate = std::exchange(parentParachuteComponent, {});
    if (crate && !crate->IsBringing()) crate->Release();
}

void ParachuteItemComponent::DisableTrans() {
    journey_.Kill();
    itemParticleData.Release();
    for (const auto& look : GetObject()->Children()) look->SetActive(false);
}
