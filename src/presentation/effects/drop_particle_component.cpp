#include "presentation/effects/drop_particle_component.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/flight.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/effects/stage_links.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"

REGISTER_COMPONENT(DropParticleComponent);

namespace {

using BuffType = GamePlaySystem::BuffType;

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
    BuffType buff;
};

/// In the order of `DropType`.
constexpr DropKind kDropKinds[] = {
    {"", "", 0, BuffType::NONE},
    {"GOLD", "coin_trail", 0, BuffType::NONE},
    {"BRAIN", "", 0, BuffType::NONE},
    {"MUSHROOM", "mushroom_effect", 1.15f, BuffType::SIZEUP},
    {"MAGNET", "magnet_effect", 1.5f, BuffType::MAGNET},
    {"REFRESH", "magnet_effect", 1.5f, BuffType::NONE},
    {"NOCOOL", "nocool_effect", 1.5f, BuffType::NOCOOL},
    {"POWER", "pow_effect", 1.5f, BuffType::POWER},
};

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
    vStartPos = vTargetPos = Position();
    if (dropType == DropType::NONE) return;

    const DropKind& kind = KindOf(dropType);
    look_ = GetObject()->FindChild(kind.child);
    look_->SetActive(true);
    if (dropType == DropType::GOLD || dropType == DropType::BRAIN) {
        look_->SetLocalPosition({0, kCurrencyY, 0});
        if (const Ref<UIMainGame> hud = StageLinks::Hud()) {
            vTargetPos = dropType == DropType::GOLD ? hud->GetCoinTarget() : hud->GetBrainTarget();
        }
    } else {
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
    if (dropType == DropType::NONE) return;
    look_->SetActive(false);

    if (dropType == DropType::GOLD) {
        if (const Ref<UIMainGame> hud = StageLinks::Hud()) hud->UpdateGold();
    } else if (dropType == DropType::BRAIN) {
        if (const Ref<UIMainGame> hud = StageLinks::Hud()) hud->UpdateBrain();
    } else {
        GrantBuff();
    }
}

void DropParticleComponent::GrantBuff() {
    if (dropType == DropType::REFRESH) {
        if (SkillManager::instance) SkillManager::instance->RewindEverySlot();
    } else if (GamePlaySystem::instance) {
        GamePlaySystem::instance->SetBuffSkill(KindOf(dropType).buff);
    }
    ParticleSystemManager::instance->SpawnParticleSystem(
        "item_pick", StageLinks::PetPosition().value_or(Position()) + kPickEffectOffset);
    SoundManager::instance->PlaySound("mystery_item_eat");
    if (dropType == DropType::MUSHROOM) SoundManager::instance->PlaySound("mushroom", false, kMushroomSoundDelay);
}
