#pragma once

#include <cstdint>

#include "engine/scene/object.h"

class ParticleSystemComponent;

/// Names one playing of a named effect. Once that playing has ended, been cut or been released, the handle is stale:
/// it reads as false and every call on it does nothing. An empty handle is stale too.
class ParticleSystemData {
public:
    ParticleSystemData() = default;
    explicit ParticleSystemData(ParticleSystemComponent& player);

    explicit operator bool() const { return Player() != nullptr; }

    /// Ends the effect at once. A loop ends only this way, or with the object that it follows.
    void Release() const;
    /// Hides the effect without ending it.
    void HideTrans() const;
    /// Plays a hidden effect again, if it follows a parent.
    void ShowTrans() const;
    bool Hidden() const;

    /// The root of the effect's own template, while it plays. It is pooled: whatever is changed on it stays changed.
    Ref<Object> Effect() const;
    /// A component of the effect, such as the one that tints a balloon's pop.
    template <class T>
    Ref<T> GetComponent() const {
        const Ref<Object> effect = Effect();
        return effect ? effect->GetComponentInChildren<T>() : Ref<T>();
    }

private:
    ParticleSystemComponent* Player() const;

    Ref<ParticleSystemComponent> particleComponent;
    uint32_t generation_ = 0;
};
