/*
 * Lends pooled effect players to callers, who get a handle to one playing rather than the player
 * itself. A spawn takes the next player of the ring, cuts what it was doing and starts the named
 * effect on it. The physics step then ages the players in use and releases the expired ones, and
 * the end of the frame sweeps those out of the list.
 */
#include "presentation/effects/particle_system_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "presentation/effects/parking.h"
#include "presentation/effects/particle_system_component.h"
#include "presentation/ring.h"

REGISTER_COMPONENT(ParticleSystemManager);

void ParticleSystemManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(MaxParticleCount, balloonColorList);
}

void ParticleSystemManager::OnStart() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &ParticleSystemManager::OnSceneEventChanged});
}

void ParticleSystemManager::InitParticleSystemSetting() {
    BundleParticleSystemLoad();
}

void ParticleSystemManager::BundleParticleSystemLoad() {
    while (std::ssize(particleList) < MaxParticleCount) {
        const auto player = CreateParked<ParticleSystemComponent>("ParticleSystem/ParticleSystemPrefab", GetObject());
        // Without this return a missing template would keep the loop running for ever, as the list
        // would not grow.
        if (!player) return;
        particleList.push_back(player);
    }
}

void ParticleSystemManager::OnPhysicsStep() {
    for (const auto& player : systemParticles) {
        if (player->loop && player->Enabled()) continue;
        // Released already, by its holder, and waiting to leave the list.
        if (player->life <= 0 && !player->loop && !player->Enabled()) continue;
        // With steps of 0.02 seconds, a life of 3 runs out after about 150 of them.
        player->life -= Clock::Delta();
        if (player->life <= 0) player->Release();
    }
}

void ParticleSystemManager::OnAfterFrame() {
    std::erase_if(systemParticles, [](const Ref<ParticleSystemComponent>& player) {
        if ((player->loop && player->Enabled()) || player->life > 0) return false;
        player->life = 0;
        return true;
    });
}

ParticleSystemData ParticleSystemManager::SpawnParticleSystem(std::string_view particleName, Vec3 spawnPosition,
                                                              float lifeTime, bool loop) {
    // Tested before Take, so that an empty name neither cuts a running effect nor uses up a turn
    // of the ring.
    if (particleName.empty()) return {};
    const auto player = Take(lifeTime, loop);
    if (!player) return {};
    player->SetParticleType(particleName, spawnPosition);
    return ParticleSystemData(*player);
}

ParticleSystemData ParticleSystemManager::SpawnParticleSystem(std::string_view particleName, Object* parent,
                                                              Vec3 modify, float lifeTime, bool loop,
                                                              bool modifyPosition) {
    if (particleName.empty() || !parent) return {};
    const auto player = Take(lifeTime, loop);
    if (!player) return {};
    player->SetParticleType(particleName, *parent, modifyPosition, modify);
    return ParticleSystemData(*player);
}

std::vector<std::string> ParticleSystemManager::PlayingEffects() const {
    std::vector<std::string> names;
    for (const auto& player : particleList) {
        // A hidden effect is listed too, since hiding keeps it selected.
        if (player->Enabled()) names.push_back(player->Effect()->Name());
    }
    return names;
}

void ParticleSystemManager::OnSceneEventChanged(MainRoot::SceneEventChangeReason reason) {
    if (reason != MainRoot::SceneEventChangeReason::MainLobbyScene) return;
    // The list is emptied before the walk, and loops are released along with the rest.
    for (const auto& player : std::exchange(systemParticles, {})) player->Release();
    nextParticleIndex = 0;
}

Ref<ParticleSystemComponent> ParticleSystemManager::Take(float lifeTime, bool loop) {
    // A spawn that comes before InitParticleSystemSetting fills the pool here.
    if (particleList.empty()) BundleParticleSystemLoad();
    if (particleList.empty()) return {};
    const auto player = TakeFromRing(particleList, nextParticleIndex, [](const auto& held) { return held->loop; });
    // Release has to come first: it makes handles to the previous playing stale, and it would wipe
    // the life and loop set below.
    player->Release();
    player->life = lifeTime;
    player->loop = loop;
    // A player that was cut short may still be in the list, and a second entry would age it twice
    // in each step.
    if (std::ranges::find(systemParticles, player.Get(), &Ref<ParticleSystemComponent>::Get) == systemParticles.end()) {
        systemParticles.push_back(player);
    }
    return player;
}
