#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "presentation/audio/sound_context.h"
#include "presentation/effects/particle_system_data.h"

class Object;

// A zombie's timed states. Each is started by a hit or a skill, runs on the smoothed frame time while the game is not
// paused and ends by itself; `ZombieController` starts and ticks them (zombie_controller_status.cpp). Times are in
// seconds, damage in health points.

/// Slowed by ice: the pace is lowered until the time runs out.
struct SlowStatus {
    bool slow = false;
    /// Seconds left.
    float slowDelaySec = 0;
    /// The right foot, where the ice smoke rises; may be missing.
    Ref<Object> iceballSmokeTrans;
    ParticleSystemData iceballSmokeParticleSystem;
};

/// Burning: deals `fireMaxDamage` in all, spread over `MaxFireDelaySec`.
struct FireStatus {
    bool fire = false;
    float MaxFireDelaySec = 0;
    /// Seconds burnt so far.
    float fireDelaySec = 0;
    float fireMaxDamage = 0;
    float currentFireDamage = 0;
    /// The looping burn; whoever releases it also clears it.
    SoundContext fireSound;
    /// The forearms, each with its flames.
    std::vector<Ref<Object>> burnTransList;
    std::vector<ParticleSystemData> burnParticleList;
};

/// Poisoned: deals `poisonMaxDamage` in all over `MaxPoisonDelaySec`, at a pace lowered from the zombie's own.
struct PoisonStatus {
    bool poison = false;
    /// The poison has dealt all it had, or killed.
    bool poisonDeath = false;
    float MaxPoisonDelaySec = 0;
    float poisonDelaySec = 0;
    float poisonMaxDamage = 0;
    float currentPoisonDamage = 0;
    ParticleSystemData poisonParticle;
};

/// Stunned, with stars over its head; the kinds hold their attacks while the animator shows it.
struct StunStatus {
    bool isStun = false;
    /// Seconds left.
    float stunDelaySec = 0;
    /// The head, where the stars turn; may be missing.
    Ref<Object> stunTrans;
    ParticleSystemData stunParticleSystem;
};

/// Held by the bus's siren; the kinds hold their attacks.
struct SirenStatus {
    bool enabledSirenSkill = false;
    /// Seconds left of the hold.
    float pauseDealySec = 0;
};
