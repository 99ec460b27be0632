/*
 * Handles a boss's helpers in two steps: Append creates the zombies ahead of time and tags them
 * with a set number, and Place later puts those of one set on the street as their seconds come.
 * Created separates the two stages, and Disband relies on it to choose between a death and a plain
 * removal.
 */
#include "zombies/bosses/summon_zombie.h"

#include "engine/scene/schema.h"
#include "stagerun/game_play_system.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

constexpr int kLanes = 3;

}  // namespace

void SummonZombie::Describe(Schema& schema) {
    DESCRIBE_FIELDS(MonsterID, CreateSec, CreatePositionX);
}

void SummonZombieList::Describe(Schema& schema) {
    schema.List("Summon", SummonZombieData);
}

void Summons::Append(std::vector<SummonZombie>& list, const std::vector<SummonZombie>& entries, int setType) {
    for (SummonZombie entry : entries) {
        entry.Created = false;
        entry.SetType = setType;
        entry.CreatedController = MonsterManager::instance->AddSummonMonster(entry.MonsterID);
        list.push_back(entry);
    }
}

bool Summons::Place(std::vector<SummonZombie>& list, int setType, float seconds, float y, int& lane) {
    bool allPlaced = true;
    for (SummonZombie& entry : list) {
        if (entry.SetType != setType || entry.Created) continue;
        // At 2 seconds, entries due at 0 and 1 are placed, and one due at 3 makes the result
        // false. An entry without a zombie counts as placed and takes no lane.
        if (seconds < entry.CreateSec) {
            allPlaced = false;
            continue;
        }
        entry.Created = true;
        if (!entry.CreatedController) continue;
        ZombieController& zombie = *entry.CreatedController;
        const Vec3 place(GamePlaySystem::instance->TargetCameraPosition() + entry.CreatePositionX, y, 0);
        (zombie.ParentObject ? zombie.ParentObject : zombie.GetObject())->SetPosition(place);
        zombie.SetActivate(true);
        zombie.SetCurrentLine(lane);
        // Lanes run 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1.
        lane = lane % kLanes + 1;
    }
    return allPlaced;
}

bool Summons::AllDead(const std::vector<SummonZombie>& list) {
    // An empty list counts as dead; a living zombie still waiting to be placed does not.
    return std::ranges::all_of(
        list, [](const SummonZombie& entry) { return !entry.CreatedController || entry.CreatedController->destroy; });
}

void Summons::Disband(std::vector<SummonZombie>& list) {
    for (SummonZombie& entry : list) {
        if (!entry.CreatedController) continue;
        if (entry.Created) {
            entry.CreatedController->RandomDeathEvent();
        } else {
            // A helper that was never placed gets no death, and leaves the manager's list before
            // it is removed.
            std::erase(MonsterManager::instance->MonsterList(), entry.CreatedController);
            entry.CreatedController->Remove();
        }
    }
}
