#pragma once

#include "engine/scene/component.h"

class BatPlayerController;
class ZombieController;

/// Makes and owns the batter of a run.
class PlayerManager : public Singleton<PlayerManager> {
public:
    void OnAttackEvent(ZombieController* zombie);

    Ref<BatPlayerController> currentPlayerController;
};
