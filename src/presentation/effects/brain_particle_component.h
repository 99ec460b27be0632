#pragma once

#include "engine/tween/tween.h"
#include "presentation/effects/object_particle.h"

class SquashyBody;

/// A brain that pops out of a skull, wobbles in the street and then flies to the HUD's counter. It credits nothing.
class BrainParticleComponent : public ObjectParticle {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;
    /// Starts the flight.
    void DisableTrans() override;

    /// `length` sets it rocking.
    void SetParticle(Vec3 position, Vec2 force, float length);

    Ref<SquashyBody> BrainJellyMesh;
    /// What swells at each spawn, while the body keeps its size.
    Ref<Object> growObject;

private:
    void OnJellyCollisionEnter();

    /// It lies in the street.
    bool enabled = false;
    /// It is flying.
    bool start = false;
    bool isGrounded = false;
    Tween brainSequence;
    Vec2 vStartPos{0};
    /// Seconds flown.
    float currentDelayTime = 0;
};
