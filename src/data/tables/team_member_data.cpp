/*
 * Getters and setters go straight to the saved progress, where level and costume are stored as
 * given and only checked against the tables when read back.
 */
#include "data/tables/team_member_data.h"

int TeamMemberData::Owned() const {
    return Progress().Owned;
}

void TeamMemberData::SetOwned(int owned) {
    Progress().Owned = owned > 0;
    Save();
}

int TeamMemberData::CurrentLevel() const {
    return ClampLevel(Progress().CurrentLevel, DicSkillParameters);
}

void TeamMemberData::SetCurrentLevel(int level) {
    Progress().CurrentLevel = level;
    Save();
}

int TeamMemberData::CurrentExp() const {
    return Progress().CurrentExp;
}

void TeamMemberData::SetCurrentExp(int exp) {
    Progress().CurrentExp = exp;
    Save();
}

int TeamMemberData::CurrentCostumeID() const {
    const int costumeID = Progress().CurrentCostumeID;
    return HasCostume(costumeID) ? costumeID : 0;
}

void TeamMemberData::SetCurrentCostumeID(int costumeID) {
    Progress().CurrentCostumeID = costumeID;
    Save();
}

int TeamMemberData::NeedExp(int level) const {
    level = std::min(level, static_cast<int>(DicSkillParameters.size()));
    return level > 0 ? DicSkillParameters[level].LevelupNeedExp : 0;
}

// With 100 needed at level 1 and 250 at level 2, a total of 100 already gives level 2. The last
// level's own figure is never looked at.
int TeamMemberData::LevelAt(int exp) const {
    int level = 1;
    while (!IsLevelMax(level) && exp >= NeedExp(level)) ++level;
    return level;
}
