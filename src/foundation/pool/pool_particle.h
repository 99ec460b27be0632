#pragma once

#include "foundation/pool/pool_behaviour.h"

class ParticleSystem;

namespace Kestrix {

/// A pooled effect: it plays when it is handed out, and goes back by itself once its particles have died.
class PoolParticle : public PoolBehaviour<PoolParticle> {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

protected:
    void RestoreDefault(const Template& templateObject) override;

private:
    /// Without one in the template, the first on or below the object.
    Ref<ParticleSystem> m_particleSystem;
};

}  // namespace Kestrix
