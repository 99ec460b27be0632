#pragma once

#include "data/state/records.h"
#include "data/tables/achieve_data.h"
#include "data/tables/data_table.h"
#include "data/tables/infinite_data.h"
#include "data/tables/level_design_data.h"
#include "data/tables/mystery_box_data.h"
#include "engine/scene/component.h"

/// The stages, dungeons, mystery boxes and achievements, and which achievement rewards the player has taken.
class LevelDesignDataSettings : public Singleton<LevelDesignDataSettings> {
public:
    static AchieveRecord& AchieveRecordData();
    static void SaveAchieveRecordData();

    /// Marks every dungeon level as not cleared, and all but the first as locked.
    void InitLevelDesignData();

    DataTable<int, MapDesignData> DicMapDesignData;
    DataTable<int, LevelDesignData> DicLevelDesignData;
    DataTable<int, InfiniteData> DicInfiniteData;
    DataTable<std::string, MysteryBoxData> DicMysteryBoxData;
    DataTable<int, AchieveData> DicAchieveData;
};
