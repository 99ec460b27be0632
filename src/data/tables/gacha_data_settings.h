#pragma once

#include "data/tables/data_table.h"
#include "engine/scene/component.h"

/// One prize of the wheel.
struct GachaData {
    enum class GACHATYPE { NONE, COIN, JEWEL, BRAIN, ENERGY, COSTUME, BAT, BALL, BOX };

    std::string ID;
    std::string Name;
    GACHATYPE Type = GACHATYPE::NONE;
    int Reward = 0;
    int Grade = 0;
    std::string Image;
};

/// The prizes of a table-driven wheel, by id.
class GachaDataSettings : public Singleton<GachaDataSettings> {
public:
    DataTable<std::string, GachaData> DicGachaData;
};
