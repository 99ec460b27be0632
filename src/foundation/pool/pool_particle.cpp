/*
 * Plays a particle system whenever the object is enabled and, if the object is pooled, sends it
 * back through `BackToPool` on the first frame that finds the system no longer alive.
 */
#include "foundation/pool/pool_particle.h"

#include "engine/particles/particle_system.h"

REGISTER_COMPONENT_AS(Kestrix::PoolParticle, "PoolParticle");

namespace Kestrix {

void PoolParticle::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_particleSystem);
}

void PoolParticle::OnCreate() {
    if (!m_particleSystem) m_particleSystem = GetComponentInChildren<ParticleSystem>();
}

void PoolParticle::OnEnable() {
    if (m_particleSystem) m_particleSystem->Play();
}

void PoolParticle::OnFrame() {
    if (m_particleSystem && isInPool() && !m_particleSystem->IsAlive()) BackToPool();
}

// Runs after `RestoreInstance` has switched the object off.
void PoolParticle::RestoreDefault(const Template& templateObject) {
    if (!m_particleSystem) return;
    m_particleSystem->Stop();
    m_particleSystem->Clear();
}

}  // namespace Kestrix
