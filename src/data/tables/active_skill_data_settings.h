#pragma once

#include "data/tables/skill_parameters.h"
#include "engine/scene/component.h"

struct ActiveSkillData {
    void Release() { *this = {.Enabled = Enabled}; }

    std::string TypeName{};
    /// The template of the skill's actor.
    std::string ResourcePath{};
    int ConsumePrice = 0;
    std::string Tooltip{};
    std::string HitEffect{};
    std::string TrailEffect{};
    std::string FollowEffect{};
    bool Enabled = false;
    int CurrentSkillLevel = 0;
    SkillLevels DicSkillParameters = SkillLevels();
};

/// The paid skills, the batters' special skills and the buffs, by type name.
class ActiveSkillDataSettings : public Singleton<ActiveSkillDataSettings> {
public:
    DataTable<std::string, ActiveSkillData> DicActiveSkillData;
};
