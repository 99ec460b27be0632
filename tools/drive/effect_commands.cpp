/*
 * Spawns a named particle system at a point of the scene, 0, 0 unless the line gives one, and
 * fails where no particle manager exists.
 */
#include "drive/command.h"
#include "presentation/effects/particle_system_manager.h"

namespace {

constexpr float kEffectZ = -50;  // In front of the actors.

const Command kEffect("effect", [](Driver&, Words& words, Json&) {
    const std::string name = words.Next();
    const float x = words.NextOr(0.0f);
    const float y = words.NextOr(0.0f);
    if (!ParticleSystemManager::instance) Fail("this scene plays no effects");
    ParticleSystemManager::instance->SpawnParticleSystem(name, {x, y, kEffectZ});
});

}  // namespace
