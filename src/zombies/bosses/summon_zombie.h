#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Schema;
class ZombieController;

/// A zombie that a boss calls in: made in advance and parked, then put on the street at its time.
struct SummonZombie {
    void Describe(Schema& schema);

    int MonsterID = 0;
    /// After the summon begins.
    float CreateSec = 0;
    /// From the stage's camera.
    float CreatePositionX = 38;
    bool Created = false;
    /// Nunu's set that calls it in; the king's waves leave it at 0.
    int SetType = 0;
    Ref<ZombieController> CreatedController;
};

/// Summons that come together, as nested `<Summon MonsterID CreateSec CreatePositionX/>` elements.
struct SummonZombieList {
    void Describe(Schema& schema);

    std::vector<SummonZombie> SummonZombieData;
};

/// A boss keeps the summons it has made in one list, which these walk.
namespace Summons {

/// Adds copies of `entries` to `list`, of that set, each with its zombie made afresh and parked.
void Append(std::vector<SummonZombie>& list, const std::vector<SummonZombie>& entries, int setType = 0);
/// Places the entries of that set that are due `seconds` into the summon, at height `y`, in the lanes from `lane` on,
/// which goes round 1, 2, 3. True once all of them have been placed.
bool Place(std::vector<SummonZombie>& list, int setType, float seconds, float y, int& lane);
/// A zombie that is gone, or was never made, counts as dead.
bool AllDead(const std::vector<SummonZombie>& list);
/// At the boss's death: the placed ones die soon after, and the parked ones are destroyed.
void Disband(std::vector<SummonZombie>& list);

}  // namespace Summons
