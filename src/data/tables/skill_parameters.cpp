/*
 * Resets a skill record, copies it without its hit history, and bounds level numbers to a table.
 */
#include "data/tables/skill_parameters.h"

void SKillParameters::Release() {
    SKillParameters blank;
    blank.Limits = -1;
    blank.Clone(*this);
}

void SKillParameters::Clone(SKillParameters& rhs) const {
    SKillParameters copy = *this;
    copy.LastHitZombieController = nullptr;
    copy.LastHitBlockObject = nullptr;
    copy.LastHitZombieControllerList = std::move(rhs.LastHitZombieControllerList);
    copy.LastHitBlockObjectList = std::move(rhs.LastHitBlockObjectList);
    rhs = std::move(copy);
}

int ClampLevel(int level, const SkillLevels& levels) {
    // With 5 levels, 9 becomes 5 and 0 becomes 1; an empty table returns the level unchanged.
    return levels.empty() ? level : std::clamp(level, 1, static_cast<int>(levels.size()));
}
