#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Schema;
class ZombieController;

/// Zombies that a boss calls in together: made in advance, and put on the street each at its time.
class SummonGroup {
public:
    /// Reads the nested `<Summon MonsterID CreateSec CreatePositionX/>` elements; x is from the stage's camera.
    void Describe(Schema& schema);

    bool IsEmpty() const { return entries_.empty(); }
    /// Makes its zombies afresh, parked, and sets its clock to 0.
    void Create();
    /// Runs the clock for a frame, and places those that are due at height `y`, in the lanes from `lane` on, which goes
    /// round 1, 2, 3. True once all have been placed.
    bool Place(float y, int& lane);
    /// A zombie that is gone, or was never made, counts as dead.
    bool AllDead() const;
    /// At the boss's death: the placed ones die soon after, and the parked ones are destroyed.
    void Disband();

private:
    struct Entry {
        void Describe(Schema& schema);

        int MonsterID = 0;
        float CreateSec = 0;
        float CreatePositionX = 38;
        bool Created = false;
        Ref<ZombieController> CreatedController;
    };

    std::vector<Entry> entries_;
    float seconds_ = 0;
};
