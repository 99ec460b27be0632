#pragma once

#include "data/state/records.h"
#include "data/tables/data_table.h"
#include "data/tables/monster_data.h"
#include "engine/scene/component.h"

/// The kinds of zombie by id, and the player's collection of them.
class MonsterDataSettings : public Singleton<MonsterDataSettings> {
public:
    static MonsterRecord& MonsterRecordData();
    static void SaveMonsterRecordData();

    /// The id of the first row with this `PrefabName`; 0 if there is none.
    int FindIDWithName(std::string_view monsterName) const;

    DataTable<int, MonsterData> DicMonsterData;
};
