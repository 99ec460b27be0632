/*
 * Gives skill actors a shared animator lookup, pause handling and shortcuts for sounds and
 * effects. A subclass that overrides OnCreate has to call this one, or its animator is neither
 * looked up nor stopped in a pause.
 */
#include "waves/skills/skill_actor.h"

#include "engine/animation/animator.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"

void SkillActor::OnCreate() {
    // This refers to the subclass's own field, so an animator found here is stored there.
    Ref<Animator>& animator = ActorAnimator();
    if (!animator) animator = GetComponentInChildren<Animator>();
    MainRoot::instance->ActiveMainGameEventChanged.Add({this, &SkillActor::OnMainGameEventChanged});
}

void SkillActor::OnMainGameEventChanged(GameReason reason) {
    if (const Ref<Animator>& animator = ActorAnimator()) animator->SetSpeed(reason == GameReason::PauseGame ? 0 : 1);
}

bool SkillActor::IsPlaying() {
    return MainRoot::CurrentGame() != GameReason::None && !MainRoot::IsPaused();
}

void SkillActor::PlaySound(std::string_view name) {
    SoundManager::instance->PlaySound(name);
}

void SkillActor::SpawnEffect(std::string_view name, Vec3 offset) const {
    ParticleSystemManager::instance->SpawnParticleSystem(name, Position() + offset);
}
