/*
 * Plays one named child effect at a time, either at a fixed place or trailing a parent. Selecting
 * an effect first stops the last one, then looks the name up among the children, places the effect
 * and starts it. While a parent is followed, the end of each frame moves the effect to it, or
 * stops it once the parent is inactive or gone. Life and looping are only stored and cleared here;
 * whoever takes the player counts the life down and calls Release.
 */
#include "presentation/effects/particle_system_component.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"

/// Marks an effect's template; it does nothing.
class ParticleDestroyComponent : public Component {};

REGISTER_COMPONENT(ParticleSystemComponent);
REGISTER_COMPONENT(ParticleDestroyComponent);

namespace {

const Vec3 kInFrontOfParent{0, 0, -3};

}  // namespace

void ParticleSystemComponent::OnCreate() {
    for (const Ref<Object>& child : GetObject()->Children()) {
        dicTransList.emplace(child->Name(), child);
        child->SetActive(false);
    }
}

void ParticleSystemComponent::OnAfterFrame() {
    // parentEanbled is kept apart from the reference: a destroyed parent leaves parentTransform
    // empty, and this flag tells that case from an effect placed without a parent.
    if (!Enabled() || hidden || !parentEanbled) return;
    if (parentTransform && parentTransform->IsActive()) {
        Follow();
    } else {
        DisableTrans();
    }
}

void ParticleSystemComponent::SetParticleType(std::string_view particleName, Vec3 spawnPosition) {
    if (!Select(particleName)) return;
    currentEffectTransform->SetPosition(spawnPosition);
    Play();
}

void ParticleSystemComponent::SetParticleType(std::string_view particleName, Object& parent, bool background,
                                              Vec3 modify) {
    if (!Select(particleName)) return;
    parentEanbled = true;
    parentTransform = &parent;
    parentModifyPosition = background ? modify : kInFrontOfParent;
    Follow();
    Play();
}

void ParticleSystemComponent::HideTrans() {
    hidden = true;
    if (Enabled()) Stop();
}

void ParticleSystemComponent::ShowTrans() {
    hidden = false;
    // An effect without a parent stays stopped here; only the hidden flag is cleared.
    if (!Enabled() || !parentTransform) return;
    Follow();
    Play();
}

void ParticleSystemComponent::DisableTrans() {
    if (!Enabled()) return;
    Stop();
    currentEffectTransform->SetLocalPosition(Vec3(0));
    // The child will be used again, so the turn that Follow gave it is undone before Select next
    // reads its rest rotation.
    currentEffectTransform->SetLocalRotation(restRotation_);
    currentEffectTransform = nullptr;
    parentEanbled = false;
    parentTransform = nullptr;
}

void ParticleSystemComponent::Release() {
    DisableTrans();
    hidden = false;
    loop = false;
    life = 0;
    ++generation_;
}

bool ParticleSystemComponent::Select(std::string_view particleName) {
    DisableTrans();
    const auto found = dicTransList.find(particleName);
    if (found == dicTransList.end()) {
        Log::Error("{} 파티클 없음", particleName);
        return false;
    }
    currentEffectTransform = found->second;
    restRotation_ = currentEffectTransform->LocalRotation();
    return true;
}

void ParticleSystemComponent::Follow() {
    // The offset is added without turning it, so the effect doesn't swing round as the parent
    // turns.
    currentEffectTransform->SetPosition(parentTransform->Position() + parentModifyPosition);
    currentEffectTransform->SetRotation(parentTransform->Rotation());
}

void ParticleSystemComponent::Play() {
    currentEffectTransform->SetActive(true);
    ParticleSystem::PlayIn(currentEffectTransform);
}

void ParticleSystemComponent::Stop() {
    ParticleSystem::StopIn(currentEffectTransform);
    currentEffectTransform->SetActive(false);
}
