#pragma once

#include "engine/scene/component.h"

class BatPlayerController;

/// Makes and owns the batter of a run.
class PlayerManager : public Singleton<PlayerManager> {
public:
    Ref<BatPlayerController> currentPlayerController;
};
