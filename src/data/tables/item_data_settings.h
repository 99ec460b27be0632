/*
 * Describes items as table rows keyed by id, each with a list of skill ids; no row here holds an
 * `ItemLevel`.
 */
#pragma once

#include "data/tables/data_table.h"
#include "engine/scene/component.h"

struct ItemSkill {
    int SkillID = 0;
};

struct ItemLevel {
    int Level = 0;
    int Price = 0;
};

struct ItemData {
    int ItemID = 0;
    std::string ItemName;
    std::vector<ItemSkill> SkillList;
};

/// Items by id. No document fills this table.
class ItemDataSettings : public Singleton<ItemDataSettings> {
public:
    DataTable<int, ItemData> DicItemData;
};
