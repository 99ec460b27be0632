/*
 * Links a ball's table row to the player's saved record for it. The row holds the design values,
 * while ownership and level are looked up in the save by `TypeName` on each call, so a row needs
 * its type name before these methods are used.
 */
#include "data/tables/baseball_data_settings.h"

#include "data/state/saved_state.h"
#include "services/cloud/cloud_service.h"
#include "services/services.h"

namespace {

BallProgress& ProgressOf(const BaseballData& ball) {
    return BaseballDataSettings::BallRecordData().GetProgress(ball.TypeName);
}

}  // namespace

int BaseballData::Owned() const {
    return ProgressOf(*this).Owned;
}

void BaseballData::SetOwned(int owned) {
    ProgressOf(*this).Owned = owned;
    BaseballDataSettings::SaveBallRecord();
}

// Sets the stored number to 1 rather than adding to it: a stored 3 becomes 1.
void BaseballData::SetOwned() {
    SetOwned(1);
    Locked = false;
    // Index 0 is a real achievement, hence `>=`.
    if (AchievementIndex >= 0) Services::Cloud().UnlockAchievement(AchievementIndex);
}

int BaseballData::CurrentSkillLevel() const {
    return ClampLevel(ProgressOf(*this).CurrentSkillLevel, DicSkillParameters);
}

// Stores the level as given; `CurrentSkillLevel` clamps it on reading.
void BaseballData::SetCurrentSkillLevel(int level) {
    ProgressOf(*this).CurrentSkillLevel = level;
    BaseballDataSettings::SaveBallRecord();
}

BallRecord& BaseballDataSettings::BallRecordData() {
    return SavedState::Get().s_BallRecordData.ValueOrNew();
}

void BaseballDataSettings::SaveBallRecord() {
    SavedState::Get().s_BallRecordData.SaveLocal();
}

void BaseballDataSettings::InitBaseballData() {
    DicBaseballData[kStartingBall].SetOwned();
}
