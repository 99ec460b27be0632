/*
 * Reaches the saved achievement record, and sets the starting locks of the dungeon levels in table
 * order.
 */
#include "data/tables/level_design_data_settings.h"

#include "data/state/saved_state.h"

AchieveRecord& LevelDesignDataSettings::AchieveRecordData() {
    return SavedState::Get().s_AchieveRecordData.ValueOrNew();
}

void LevelDesignDataSettings::SaveAchieveRecordData() {
    SavedState::Get().s_AchieveRecordData.SaveLocal();
}

void LevelDesignDataSettings::InitLevelDesignData() {
    int locked = 0;
    for (auto& [id, dungeon] : DicInfiniteData) {
        dungeon.IsClearLevel = 0;
        // `exchange` yields the old value and leaves 1, so three levels get 0, 1, 1.
        dungeon.LockLevel = std::exchange(locked, 1);
    }
}
