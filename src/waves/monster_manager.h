#pragma once

#include <vector>

#include "engine/scene/component.h"

class ZombieController;

/// A monster that was created in advance and waits for its time.
struct PreCreateMonsterData {
    Ref<ZombieController> component;
};

/// Spawns the waves and referees the stage.
class MonsterManager : public Singleton<MonsterManager> {
public:
    std::vector<Ref<class GameDesignComponent>> blockList;
    void TimeOverEvent();
    float realGameTime = 0, startCreateSec = 0, endCreateSec = 0;
    std::vector<PreCreateMonsterData> preCreateMonsterList;
    std::vector<Ref<ZombieController>> monsterList;

    /// The batter's swing strikes the zombies that have reached him.
    void OnBatHit();
    void RestartGame();
    /// Starts the staged reveal of the stage's design objects.
    void RevealDesigns();
};
