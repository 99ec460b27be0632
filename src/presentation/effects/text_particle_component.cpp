/*
 * Shows a floating number that pops up or waits, then rises and fades. SetParticle resets the
 * pooled mesh and styles it by type; OnFrame counts up to the moment for StartFading, which hands
 * the rest to tweens. A damage number is enabled at once and starts to fade almost immediately,
 * while a score stays hidden until its fade begins. The piece itself stays where it was spawned
 * and only its mesh moves, which both height methods rely on.
 */
#include "presentation/effects/text_particle_component.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/effects/camera_shake_component.h"
#include "presentation/effects/parking.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/effects/stage_links.h"

REGISTER_COMPONENT(TextParticleComponent);

namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.5f;
constexpr float kFadeStartSeconds = 0.7f;
// Leaves a damage number 0.7 - 0.69 = 0.01 seconds to wait, so its fade usually starts with its
// first frame.
constexpr float kDamageHeadStartSeconds = 0.69f;
constexpr float kFadeSeconds = 1;

struct TextStyle {
    Color top, bottom;
    float size;
    float alphaDelay;  // seconds
    float moveTime;    // seconds
    float moveOffset;  // world units
};

/// In the order of `TextType`.
constexpr TextStyle kStyles[] = {
    {{0.975f, 0.9f, 0.2f}, {0.94f, 0.85f, 0.28f}, 2, 0, 1, 2},
    {{0.975f, 0, 0}, {0.72f, 0, 0.21f}, 2.5f, 0, 1, 2},
    {{0.56f, 0.975f, 0}, {0, 0.72f, 0.21f}, 4, 0.8f, 2, 4},
};

const TextStyle& StyleOf(TextType type) {
    // The type serves as an unchecked index, so a new TextType needs its row at the same place in
    // kStyles.
    return kStyles[static_cast<size_t>(type)];
}

void ShakeCamera() {
    constexpr float kSeconds = 0.5f;
    constexpr float kStrength = 2;  // world units
    constexpr int kJoltsPerSecond = 20;
    CameraShakeComponent::Shake(kSeconds, kStrength, kJoltsPerSecond);
}

}  // namespace

void TextParticleComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(textMesh, damageFont, scoreFont, animCurve, emSize, outlineColor, powerOutlineColor);
}

void TextParticleComponent::OnCreate() {
    SetActive(false);
}

void TextParticleComponent::OnFrame() {
    // The age runs on after the fade has begun, because HeightWhenTheNextScoreShows measures the
    // rise by it.
    age_ += Clock::Delta();
    if (!enabled) return;
    currentDelayTime += Clock::Delta();
    if (currentDelayTime > kFadeStartSeconds) StartFading();
}

void TextParticleComponent::DisableTrans() {
    enabled = false;
    ResetMesh();
    SetActive(false);
    SetPosition(kParkingPlace);
    if (PickUpCounters* const hud = StageLinks::Hud()) hud->UpdateScore();
}

void TextParticleComponent::SetParticle(Vec3 position, int value, TextType type, bool isObject) {
    // A piece can be taken while it is still in use, and its old tweens would go on moving and
    // fading the new number.
    ResetMesh();
    SetPosition(position);
    SetActive(true);
    enabled = true;
    type_ = type;

    const TextStyle& style = StyleOf(type);
    const bool score = type == TextType::Score;
    const bool white = isObject && type == TextType::Damage;
    textMesh->font = score ? scoreFont : damageFont;
    textMesh->text = score ? fmt::format("+{}", value) : std::to_string(value);
    textMesh->size = style.size * emSize;
    textMesh->SetColor(white ? Color() : style.top);
    textMesh->color2 = white ? Color() : style.bottom;
    textMesh->outlineColor = type == TextType::CritDamage ? powerOutlineColor : outlineColor;
    textMesh->SetEnabled(!score);
    // Damage grows from nothing through the tween below; a score has its full size from the start,
    // but isn't drawn until StartFading enables it.
    textMesh->GetObject()->SetLocalScale(score ? 1 : 0);
    currentDelayTime = score ? 0 : kDamageHeadStartSeconds;
    age_ = 0;
    if (score) return;

    const bool power = type == TextType::CritDamage;
    Tween::Scale(textMesh, kPopScale, kPopSeconds).Easing(power ? animCurve : Curve(Ease::OutBack));
    if (!power) return;
    ShakeCamera();
    ParticleSystemManager::instance->SpawnParticleSystem("critical", position + Vec3(0, 1, 0));
}

float TextParticleComponent::RiseOf(TextType type) {
    return StyleOf(type).moveOffset;
}

float TextParticleComponent::HeightWhenTheNextScoreShows() const {
    // Every score shows as long after it comes out, and then rises as it fades, taken here as evenly: by the time the
    // next one shows, this one has risen for as long as it has been out.
    const TextStyle& style = StyleOf(TextType::Score);
    // With a rise of 4 units over 2 seconds, a score spawned at height 10 and out for 0.5 seconds
    // gives 10 + 4 * 0.25 = 11.
    return Position().y + style.moveOffset * Clamp01(age_ / style.moveTime);
}

float TextParticleComponent::HeightNow() const {
    return Position().y + textMesh->GetObject()->LocalPosition().y;
}

void TextParticleComponent::ResetMesh() {
    // The tweens go before the position is reset, or a running one would move the mesh off again.
    Tween::KillOf(textMesh->GetObject());
    textMesh->GetObject()->SetLocalPosition(Vec3(0));
}

void TextParticleComponent::StartFading() {
    // Cleared so that OnFrame starts the fade just once for each spawn.
    enabled = false;
    // The points count on the HUD as they show, not only once they have gone.
    if (type_ == TextType::Score) {
        if (PickUpCounters* const hud = StageLinks::Hud()) hud->UpdateScore();
    }
    const TextStyle& style = StyleOf(type_);
    const Ref<TextMesh> mesh = textMesh;
    const Color gone = mesh->GetColor().WithAlpha(0);
    mesh->SetEnabled(true);
    // Easing in keeps the number readable while it is still growing.
    Tween::Tint(mesh, gone, kFadeSeconds).Easing(Ease::InCubic).Delay(style.alphaDelay);
    // The mesh's second colour needs a tween of its own, and it ends as the first colour without
    // alpha. With the cubic ease, a fade that has no delay is only about 0.5 cubed, or an eighth,
    // of the way along when the half-second pop ends.
    Tween::Between(mesh, mesh->GetColor2(), gone, kFadeSeconds, [mesh](Color color) { mesh->color2 = color; })
        .Easing(Ease::InCubic)
        .Delay(style.alphaDelay);
    // Relative to the height of 0 that ResetMesh gave the mesh, so HeightNow can add the rise to
    // the spawn position.
    Tween::LocalMoveY(mesh, style.moveOffset, style.moveTime).Relative();
}
