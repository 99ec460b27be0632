#include "zombies/bosses/summon_group.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "stagerun/game_play_system.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

constexpr int kLanes = 3;

}  // namespace

void SummonGroup::Entry::Describe(Schema& schema) {
    DESCRIBE_FIELDS(MonsterID, CreateSec, CreatePositionX);
}

void SummonGroup::Describe(Schema& schema) {
    schema.List("Summon", entries_);
}

void SummonGroup::Create() {
    seconds_ = 0;
    for (Entry& entry : entries_) {
        entry.Created = false;
        entry.CreatedController = MonsterManager::instance->AddSummonMonster(entry.MonsterID);
    }
}

bool SummonGroup::Place(float y, int& lane) {
    seconds_ += Clock::Delta();
    for (Entry& entry : entries_) {
        if (seconds_ < entry.CreateSec || std::exchange(entry.Created, true) || !entry.CreatedController) continue;
        ZombieController& zombie = *entry.CreatedController;
        const Vec3 place(GamePlaySystem::instance->targetCameraPosition + entry.CreatePositionX, y, 0);
        (zombie.ParentObject ? zombie.ParentObject : zombie.GetObject())->SetPosition(place);
        zombie.SetActivate(true);
        zombie.currentLine = lane;
        lane = lane % kLanes + 1;
    }
    return std::ranges::all_of(entries_, &Entry::Created);
}

bool SummonGroup::AllDead() const {
    return std::ranges::all_of(
        entries_, [](const Entry& entry) { return !entry.CreatedController || entry.CreatedController->destroy; });
}

void SummonGroup::Disband() {
    for (Entry& entry : entries_) {
        if (!entry.CreatedController) continue;
        if (entry.Created) {
            entry.CreatedController->RandomDeathEvent();
        } else {
            std::erase(MonsterManager::instance->monsterList, entry.CreatedController);
            entry.CreatedController->Remove();
        }
    }
}
