#include "data/tables/skill_parameters.h"

void SKillParameters::Release() {
    SKillParameters blank;
    blank.Limits = -1;
    blank.Clone(*this);
}

void SKillParameters::Clone(SKillParameters& target) const {
    SKillParameters copy = *this;
    copy.LastHitZombieController = nullptr;
    copy.LastHitBlockObject = nullptr;
    copy.LastHitZombieControllerList = std::move(target.LastHitZombieControllerList);
    copy.LastHitBlockObjectList = std::move(target.LastHitBlockObjectList);
    target = std::move(copy);
}

int ClampLevel(int level, const SkillLevels& levels) {
    return levels.empty() ? level : std::clamp(level, 1, static_cast<int>(levels.size()));
}
