#pragma once

#include "data/tables/skill_parameters.h"

/// One equipped skill slot: a ball, an active skill or a buff, with its uses and its timer.
struct EquipSkillData {
    SKillParameters CurrentSkillParameter;
    std::string MainType;
    /// Uses left; -1 for no limit.
    int CurrentCount = 0;
    /// What is left of the cooldown, or of a running buff.
    float CurrentCooldownSec = 0;
    float MaxCooldownSec = 0;
    float ReduceCooldownSec = 0;
    float FixedReduceCooldownSec = 0;
    float BuffSkillCooldownSec = 0;
    std::string LobbyEquipSpriteName;
    std::string EquipSpriteName;
    std::string BaseballTypeName;
    /// Ready for use; of a buff, running.
    bool Active = true;
    /// May be used at all in this run.
    bool Enabled = true;
    bool BuffSkill = false;
};
