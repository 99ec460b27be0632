#pragma once

#include "presentation/effects/object_particle.h"

class Body;
class ParticleSystem;

/// A coin that springs up, bounces for a moment and flies to the HUD's gold counter. It credits nothing.
class CoinParticleComponent : public ObjectParticle {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;
    /// Starts the flight.
    void DisableTrans() override;
    /// Puts it away and refreshes the gold counter.
    void Release() override;

    void SetParticle(Vec3 position);
    /// It is out and has not begun its flight.
    bool Enabled() const { return enabled; }

    Ref<ParticleSystem> TrailParticeSystem;

private:
    bool enabled = false;
    /// It is flying.
    bool start = false;
    Ref<Body> bodyCom;
    Vec2 vStartPos{0};
    /// Seconds flown.
    float currentDelayTime = 0;
};
