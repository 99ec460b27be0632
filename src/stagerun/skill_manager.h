#pragma once

#include "engine/scene/component.h"

class BlockObjectComponent;
class ZombieController;
struct SKillParameters;

/// The skill slots, with their uses and cooldowns.
class SkillManager : public Singleton<SkillManager> {
public:
    float CalculateBallDamage(SKillParameters& skillParam, float addDamageRatio, float zombieArmor, bool targetHead);
    float CalculateMeleeDamage(float zombieArmor);
    float GetBaseballLinearDamage(SKillParameters& skillParam, ZombieController* zombie, BlockObjectComponent* block);
    void RewindEverySlot();
};
