#pragma once

#include "data/state/records.h"
#include "data/tables/skill_parameters.h"

/// One ability as the shop shows it. What it does is in the level rows.
struct SkillTooltipData {
    int UnlockLevel = 0;
    std::string image;
    std::string text;
    std::string desc;
};

/// What every look of a batter or pet has, be it the base look or a costume.
struct LookData {
    std::string PrefabName;
    std::string SpriteName;
    std::string CostumeSpriteName;
    std::string Nation;
    int Price = 0;
    SkillLevels DicSkillParameters;
};

/// What batters and pets share. The methods reach the player's saved state for the row, and each write is saved at
/// once.
class TeamMemberData : public LookData {
public:
    virtual ~TeamMemberData() = default;

    int Owned() const;
    /// Stores 0 or 1.
    void SetOwned(int owned);
    int CurrentLevel() const;
    void SetCurrentLevel(int level);
    int CurrentExp() const;
    void SetCurrentExp(int exp);
    /// 0 for the base look.
    int CurrentCostumeID() const;
    void SetCurrentCostumeID(int costumeID);
    /// Change it in place; the row's next write saves it.
    virtual CostumeProgress& GetCostumeProgress(int costumeID) const = 0;
    /// The parameters of `CurrentLevel`.
    SKillParameters& CurrentParameters() { return DicSkillParameters[CurrentLevel()]; }
    const SKillParameters& CurrentParameters() const { return DicSkillParameters[CurrentLevel()]; }

    /// The experience total at which that level is left: 0 below level 1, the last row's beyond the table.
    int NeedExp(int level) const;
    /// The level that an experience total reaches.
    int LevelAt(int exp) const;
    bool IsLevelMax(int level) const { return level >= static_cast<int>(DicSkillParameters.size()); }

    std::string ID;
    std::vector<SkillTooltipData> skillTooltipList;

private:
    virtual TeamMemberProgress& Progress() const = 0;
    virtual void Save() const = 0;
    virtual bool HasCostume(int costumeID) const = 0;
};
