#pragma once

#include "data/tables/mystery_box_data.h"
#include "engine/scene/component.h"
#include "presentation/effects/particle_system_data.h"

/// One prize of a mystery box, which makes and owns it ("ParticleObject/DropParticlePrefab"). It shows itself, waits,
/// and flies to its counter or to the pet, where a buff takes effect. Gold and brains are credited by the box.
class DropParticleComponent : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Shows the drop where it stands now and starts its wait. A drop is used once.
    void Set(const DropData& dropData);
    /// It is waiting for its flight.
    bool Enabled() const { return enabled; }

private:
    void Release();
    void GrantBuff();

    bool enabled = false;
    bool start = false;
    DropType dropType = DropType::NONE;
    Ref<Object> look_;
    Vec3 vStartPos{0};
    Vec3 vTargetPos{0};
    /// Seconds waited, then seconds flown.
    float currentDelayTime = 0;
    /// Seconds to wait before the flight.
    float moveDelayTime = 0;
    ParticleSystemData dropParticle;
};
