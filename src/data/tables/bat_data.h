#pragma once

#include "data/tables/item_grade.h"
#include "data/tables/skill_parameters.h"
#include "engine/scene/template.h"

/// One bat. Its methods reach the player's saved state for it, and each write is saved at once.
struct BatData {
    /// Blanks everything but `Locked`.
    void Release();

    int Owned() const;
    /// Stores 0 or 1. Gaining the bat unlocks its achievement, if it has one.
    void SetOwned(int owned);
    int CurrentSkillLevel() const;
    void SetCurrentSkillLevel(int level);
    /// The parameters of `CurrentSkillLevel`.
    SKillParameters& CurrentParameters() { return DicSkillParameters[CurrentSkillLevel()]; }
    const SKillParameters& CurrentParameters() const { return DicSkillParameters[CurrentSkillLevel()]; }

    std::string ID;
    std::string Name;
    std::string PrefabName;
    std::string SpriteName;
    std::string BatSound;
    std::string Tooltip;
    int Price = 0;
    ItemGrade Grade = ItemGrade::COMMON;
    Vec3 UIPos{0};
    Vec3 UIRot{0};
    Template batObject;
    Template lobbyBatObject;
    bool Locked = false;
    /// Its place among the games service's achievements; negative for none.
    int AchievementIndex = -1;
    SkillLevels DicSkillParameters;
};
