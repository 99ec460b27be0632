#pragma once

#include "data/tables/skill_parameters.h"
#include "engine/scene/component.h"

struct MainSkillData {
    std::string MainType;
    std::string TooltipMessage;
    std::string HitEffect;
    std::string TrailEffect;
    std::string FollowEffect;
    SkillLevels DicMainSkillParameters;
};

struct UtilizeSkillData {
    OrderedMap<std::string, int> DicSkillData;
    int Level = 0;
    int UpgradeGold = 0;
};

/// The skills that buffs and blocks refer to, by main type.
class SkillDataSettings : public Singleton<SkillDataSettings> {
public:
    /// Nothing has loaded the table before the first frame, so this empties an empty table.
    void OnStart() override { Release(); }
    void Release() { DicMainSkillData.Clear(); }
    /// Called once the skill table has been read; there is nothing about it worth logging.
    void SkillLog() {}

    DataTable<std::string, MainSkillData> DicMainSkillData;
};
