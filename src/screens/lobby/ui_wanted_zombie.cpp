/*
 * Gathers the renderers under a zombie's object once, with the colours they have at that moment,
 * and switches them between those colours and black. Set stores the monster's id, place and helmet
 * and should come before SetRenderer, which picks the helmet's flash by that id. SetRenderer
 * changes the look at once, while Reveal fades to the colours and then finishes through
 * SetRenderer.
 */
#include "screens/lobby/ui_wanted_zombie.h"

#include "data/tables/monster_data.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(UIWantedZombie);

namespace {

constexpr int kFlashingHelmetMonster = 114;
constexpr float kRevealSeconds = 0.5f, kFlashSeconds = 0.2f;

}  // namespace

void UIWantedZombie::Describe(Schema& schema) {
    DESCRIBE_FIELDS(HelmetMesh, HelmetMaterials);
}

void UIWantedZombie::OnCreate() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::All)) {
        // Particle systems are kept apart because they are switched by their emission, not by a
        // colour.
        if (const auto particles = renderer.As<ParticleSystem>()) {
            zombieParticles.push_back(particles);
        } else {
            (renderer.As<SpriteRenderer>() ? zombieSprites : zombieRenderers)
                .emplace_back(renderer, renderer->GetColor());
        }
    }
}

void UIWantedZombie::OnEnable() {
    if (const auto animator = GetComponent<Animator>()) animator->SetBool("Move", true);
}

void UIWantedZombie::OnDisable() {
    StopColouring();
}

void UIWantedZombie::OnAfterFrame() {
    // Written again after each frame, so that a shift made by the walk does not last.
    if (fixPosition) GetObject()->SetLocalPosition(*fixPosition);
}

void UIWantedZombie::Set(const MonsterData& monData) {
    monsterId_ = monData.MonsterID;
    fixPosition = monData.UIPos;
    // Helmets count from 1: with three pictures, 3 takes index 2, while 0 or 4 leaves the present
    // picture.
    if (HelmetMesh && monData.Helmet > 0 && monData.Helmet <= std::ssize(HelmetMaterials)) {
        HelmetMesh->SetImage(HelmetMaterials[monData.Helmet - 1]);
    }
}

void UIWantedZombie::SetRenderer(bool isActive) {
    // A fade or flash still running would write over the colours set below.
    StopColouring();
    for (const auto* looks : {&zombieRenderers, &zombieSprites}) {
        // The silhouette keeps its own alpha: (1, 0.5, 0, 0.8) becomes (0, 0, 0, 0.8).
        for (const auto& [renderer, color] : *looks) renderer->SetColor(isActive ? color : Color{0, 0, 0, color.a});
    }
    SetEmitting(isActive);
    if (isActive) FlashHelmet();
}

void UIWantedZombie::Reveal() {
    for (const auto* looks : {&zombieRenderers, &zombieSprites}) {
        for (const auto& [renderer, color] : *looks) Tween::Tint(renderer, color, kRevealSeconds).Link(this);
    }
    // Timed to the end of the fade, when the exact colours are set and emission and the helmet's
    // flash begin.
    Tween::After(this, kRevealSeconds, [this] {
        SetRenderer(true);
        ParticleSystem::PlayIn(GetObject());
    });
}

void UIWantedZombie::StopColouring() {
    Tween::KillOf(this);
}

void UIWantedZombie::SetEmitting(bool emitting) {
    for (const auto& particles : zombieParticles) {
        if (particles) particles->SetEmitting(emitting);
    }
}

void UIWantedZombie::FlashHelmet() {
    if (monsterId_ == kFlashingHelmetMonster)
        Tween::Tint(HelmetMesh, Color{1, 0, 0, 1}, kFlashSeconds).Loop().Link(this);
}
