/*
 * Guards a pooled player behind a generation number, so that a handle kept after its player was
 * released or taken again can't touch the next playing.
 */
#include "presentation/effects/particle_system_data.h"

#include "presentation/effects/particle_system_component.h"

// The number is copied now, so the handle must be made after Take has released the player: made at
// generation 5, it goes stale when the next Release makes it 6.
ParticleSystemData::ParticleSystemData(ParticleSystemComponent& player)
    : particleComponent(&player), generation_(player.Generation()) {}

void ParticleSystemData::Release() const {
    if (ParticleSystemComponent* player = Player()) player->Release();
}

void ParticleSystemData::HideTrans() const {
    if (ParticleSystemComponent* player = Player()) player->HideTrans();
}

void ParticleSystemData::ShowTrans() const {
    if (ParticleSystemComponent* player = Player()) player->ShowTrans();
}

bool ParticleSystemData::Hidden() const {
    const ParticleSystemComponent* player = Player();
    return player && player->Hidden();
}

Ref<Object> ParticleSystemData::Effect() const {
    const ParticleSystemComponent* player = Player();
    return player ? player->Effect() : nullptr;
}

ParticleSystemComponent* ParticleSystemData::Player() const {
    return particleComponent && particleComponent->Generation() == generation_ ? particleComponent.Get() : nullptr;
}
