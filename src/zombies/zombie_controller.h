#pragma once

#include "data/tables/monster_data.h"
#include "engine/scene/component.h"

/// The base of every zombie.
class ZombieController : public Component {
public:
    /// It is marked for removal.
    bool Destroy() const { return destroy; }

    MonsterData CurrentMonsterData;
    float zombieHealth = 0;
    float zombieHeadHealth = 0;
    bool destroy = false;
};
