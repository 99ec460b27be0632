#pragma once

#include "engine/scene/component.h"

/// Runs a stage.
class GamePlaySystem : public Singleton<GamePlaySystem> {
public:
    enum class BuffType { NONE, SIZEUP, MAGNET, NOCOOL, POWER };

    void SetBuffSkill(BuffType buffType);

    float playGameSec = 0;
};
