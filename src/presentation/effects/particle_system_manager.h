#pragma once

#include <string_view>
#include <vector>

#include "data/main_root.h"
#include "engine/scene/component.h"
#include "presentation/effects/particle_system_data.h"

/// Shows named effects: each file of `templates/Effects/` is one. A fixed ring of players is taken in turn, cutting
/// whatever timed effect is still there and passing over loops. Effects age during a pause too, and the return to the
/// lobby releases them all. An empty name plays nothing and gives a stale handle; an unknown one is a logged error.
class ParticleSystemManager : public Singleton<ParticleSystemManager> {
public:
    static constexpr float kUsualLifeSeconds = 3;

    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    void InitParticleSystemSetting();

    ParticleSystemData SpawnParticleSystem(std::string_view particleName, Vec3 spawnPosition,
                                           float lifeTime = kUsualLifeSeconds, bool loop = false);
    /// Follows the parent's position and rotation, and stops once the parent is inactive or gone. It stands at
    /// `modify` from the parent if `modifyPosition` is set, otherwise 3 units in front of it.
    ParticleSystemData SpawnParticleSystem(std::string_view particleName, Object* parent, Vec3 modify, float lifeTime,
                                           bool loop, bool modifyPosition);

    /// The names of the effects that are running.
    std::vector<std::string> PlayingEffects() const;

    int MaxParticleCount = 10;
    /// The colour of a balloon's pop, by the balloon's colour number.
    std::vector<Color> balloonColorList;

private:
    void OnSceneEventChanged(MainRoot::SceneEventChangeReason reason);
    /// Fills the pool up to its size.
    void BundleParticleSystemLoad();
    Ref<ParticleSystemComponent> Take(float lifeTime, bool loop);

    std::vector<Ref<ParticleSystemComponent>> particleList;
    /// Those taken, in the order they were first taken since they were last free. A loop stays as long as it plays.
    std::vector<Ref<ParticleSystemComponent>> systemParticles;
    size_t nextParticleIndex = 0;
};
