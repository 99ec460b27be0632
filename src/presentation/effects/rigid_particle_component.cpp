/*
 * Shows a broken-off piece in one of its looks and blinks it away near the end of its life.
 * SetParticleType clears the last look, picks the new one, and gathers its renderers and the body
 * to move. Age lets the blink switch those renderers once life runs low, and DisableTrans puts the
 * piece away.
 */
#include "presentation/effects/rigid_particle_component.h"

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(HeadParticleComponent);
REGISTER_COMPONENT(HelmetParticleComponent);
REGISTER_COMPONENT(HelmetPolygonParticleComponent);
REGISTER_COMPONENT(BodyParticleComponent);

namespace {

// The blink flips seven times, a little over 0.15 seconds apart: the fourth hiding comes about
// 1.05 seconds in, so the piece is unseen for roughly the last 0.55 of these 1.6 seconds.
constexpr float kBlinkFromLifeSeconds = 1.6f;
constexpr float kBlinkSeconds = 0.15f;
constexpr int kBlinks = 4;  // It stays hidden after the last.

}  // namespace

void RigidParticleComponent::OnCreate() {
    for (const Ref<Object>& child : GetObject()->Children()) {
        dicTransList.emplace(child->Name(), child);
        child->SetActive(false);
    }
    SetActive(false);
}

void RigidParticleComponent::Age(float seconds) {
    ObjectParticle::Age(seconds);
    if (life <= kBlinkFromLifeSeconds) BlinkUpdate();
}

void RigidParticleComponent::DisableTrans() {
    SetActive(false);
    if (look_) look_->SetActive(false);
    look_ = nullptr;
    rendererList.clear();
}

void RigidParticleComponent::SetParticleType(std::string_view particleName) {
    DisableTrans();
    SetActive(true);
    destroyBlinkDelaySec = 0;
    destroyBlinkAni = false;
    destroyBlinkCount = 0;
    bodyCom = GetComponent<Body>();

    const auto found = dicTransList.find(particleName);
    if (found == dicTransList.end()) return;
    look_ = found->second;
    look_->SetActive(true);
    // Looked up anew for each spawn, as the body may belong to the look; it stays empty if neither
    // has one.
    if (!bodyCom) bodyCom = look_->GetComponentInChildren<Body>();
    rendererList = look_->GetComponentsInChildren<Renderer>();
    if (particleName == "BasicArmObject") {
        std::erase_if(rendererList, [](const Ref<Renderer>& renderer) { return renderer->Name() != "zombie_arm"; });
    }
    // The last use of this look may have ended in mid-blink, with its renderers disabled.
    ShowRenderers(true);
}

void RigidParticleComponent::BlinkUpdate() {
    if (destroyBlinkCount >= kBlinks) return;
    destroyBlinkDelaySec += Clock::Delta();
    if (destroyBlinkDelaySec <= kBlinkSeconds) return;
    destroyBlinkDelaySec = 0;
    destroyBlinkAni = !destroyBlinkAni;
    if (destroyBlinkAni) ++destroyBlinkCount;
    ShowRenderers(!destroyBlinkAni);
}

void RigidParticleComponent::ShowRenderers(bool shown) {
    // Only the drawing is switched; the look stays active, as it may carry the body.
    for (const Ref<Renderer>& renderer : rendererList) renderer->SetEnabled(shown);
}
