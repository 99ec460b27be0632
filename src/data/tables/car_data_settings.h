#pragma once

#include "data/tables/data_table.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

struct CarLevel {
    int Level = 0;
    int Price = 0;
    /// Skill levels by main type.
    DataTable<std::string, int> DicSkillData;
};

struct CarData {
    int CarID = 0;
    std::string CarName;
    /// How far behind the stage's camera the car starts, in world units.
    float StartPosition = 0;
    Template CarObject;
    DataTable<int, CarLevel> DicCarLevel;
};

/// The cars that bring the batter and the pet, by id.
class CarDataSettings : public Singleton<CarDataSettings> {
public:
    DataTable<int, CarData> DicCarData;
};
