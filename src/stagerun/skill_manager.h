#pragma once

#include "engine/scene/component.h"

/// The skill slots, with their uses and cooldowns.
class SkillManager : public Singleton<SkillManager> {
public:
    void RewindEverySlot();
};
