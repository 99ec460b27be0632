/*
 * Plays a pooled pick-up through a toss, a rest, a glide and its collection. `SetParticle` clears
 * the former use, shows one of three looks and throws the body; `OnFrame` counts the rest and
 * calls `Glide`, whose tween calls `Collect` on arrival. The tweens work on the look, not on the
 * component's own object, so `Release` also has to bring the looks back to their local origin.
 */
#include "presentation/effects/item_particle_component.h"

#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/parking.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/effects/stage_links.h"

REGISTER_COMPONENT(ItemParticleComponent);

namespace {

constexpr float kGravityScale = 2;
constexpr float kGrowSeconds = 0.3f;
// Rest, glide and shrinking take 2 + 1 + 0.15 = 3.15 s, which must stay within the 3.5 s of life
// that the manager gives an item, or `Release` cuts the collection short.
constexpr float kLieSeconds = 2;
constexpr float kGlideSeconds = 1;
constexpr float kShrinkSeconds = 0.15f;
constexpr float kClockScale = 0.9f;
constexpr float kBonusSeconds = 5;
const Vec3 kBehindItem{0, 0, 3};

}  // namespace

void ItemParticleComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(itemSprite, tboxNormal, tboxEpic);
}

void ItemParticleComponent::OnCreate() {
    bodyCom = GetComponentInChildren<Body>();
    Release();
}

void ItemParticleComponent::OnFrame() {
    if (!enabled || MainRoot::IsPaused()) return;
    currentDelayTime += Clock::Delta();
    if (currentDelayTime <= kLieSeconds) return;
    // Cleared first, so that the glide starts once for each use. A type without a look just lies
    // there until its life ends.
    enabled = false;
    if (look_) Glide();
}

void ItemParticleComponent::Release() {
    dropParticle.Release();
    enabled = false;
    currentDelayTime = 0;
    look_ = nullptr;
    for (const Ref<Object>& look : {itemSprite->GetObject(), tboxNormal, tboxEpic}) {
        // A glide or shrink left from the former use would go on changing the look after its
        // reset.
        Tween::KillOf(look);
        look->SetLocalPosition(Vec3(0));
        look->SetActive(false);
    }
    SetActive(false);
    SetPosition(kParkingPlace);
}

void ItemParticleComponent::SetParticle(Vec3 position, int type) {
    // The pool can hand out a piece that is still in use. `Release` also clears `enabled` and
    // `look_`, so it has to run before they are set.
    Release();
    enabled = true;
    itemType = type;
    SetPosition(position);
    SetActive(true);

    if (type == kTimeBonus) {
        Show(itemSprite->GetObject(), kClockScale, "clock_effect");
    } else if (type == kNormalBox || type == kEpicBox) {
        const bool epic = type == kEpicBox;
        // The list takes 1 for an epic box and 0 for a normal one. Adding it here keeps the box
        // earned even if its glide is cut short.
        ClientDataSettings::instance->EarnBoxList.push_back(epic ? 1 : 0);
        Show(epic ? tboxEpic : tboxNormal, 1, epic ? "chest_r_effect" : "chest_effect");
    }

    const int sideways = Random::Range(40, 60);
    const int side = Random::Range(0, 2) == 0 ? -1 : 1;
    const int upwards = Random::Range(120, 180);
    bodyCom->SetPose(position, 0);
    // Speed left from the former use would add to the new impulse. With a side of -1, 50 sideways
    // and 150 upwards, that impulse is (-50, 150).
    bodyCom->ResetMotion();
    bodyCom->SetGravityScale(kGravityScale);
    bodyCom->ApplyImpulse(Vec2(side * sideways, upwards));
}

void ItemParticleComponent::Show(Ref<Object> look, float scale, std::string_view effect) {
    look_ = look;
    look->SetActive(true);
    look->SetLocalScale(0);
    Tween::Scale(look, scale, kGrowSeconds).Easing(Ease::OutSine);
    dropParticle = ParticleSystemManager::instance->SpawnParticleSystem(
        effect, look, kBehindItem, ParticleSystemManager::kUsualLifeSeconds, true, true);
}

void ItemParticleComponent::Glide() {
    Vec3 vTargetPos = look_->Position();
    if (itemType != kTimeBonus) {
        vTargetPos = StageLinks::BatterPosition().value_or(vTargetPos);
    } else if (PickUpCounters* const hud = StageLinks::Hud()) {
        // Only x and y come from the HUD; the look keeps its own depth.
        vTargetPos = {Vec2(hud->GetTimeTarget()), vTargetPos.z};
    }
    Tween::Move(look_, vTargetPos, kGlideSeconds).Easing(Ease::OutExpo).OnComplete([this] { Collect(); });
}

void ItemParticleComponent::Collect() {
    if (itemType == kTimeBonus) {
        if (PickUpStage* const stage = StageLinks::Stage()) stage->GrantSeconds(kBonusSeconds);
        if (PickUpCounters* const hud = StageLinks::Hud()) hud->UpdateTime();
    } else {
        SoundManager::instance->PlaySound("item_gain");
        ParticleSystemManager::instance->SpawnParticleSystem("chest_hit",
                                                             StageLinks::BatterPosition().value_or(look_->Position()));
    }
    // The look shrinks to nothing, but the object stays active until its life runs out and
    // `Release` parks it.
    Tween::Scale(look_, 0.0f, kShrinkSeconds).Easing(Ease::InSine);
    dropParticle.Release();
}
