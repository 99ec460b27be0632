#pragma once

#include "engine/scene/component.h"

/// The player's progress through the stages.
class StageManager : public Singleton<StageManager> {
public:
    int selectedStage = 0;
};
