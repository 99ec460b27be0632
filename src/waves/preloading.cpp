/*
 * Builds what a stage or wave needs before it is played, in four variants: normal, tutorial,
 * arcade and next wave. The first three begin with BeginPreloading, which clears the counts and
 * makes the design objects. FurnishDesigns then fills boxes, hides brains and puts the designs'
 * own zombies on the street, while Schedule creates the listed monsters, parks them and queues
 * them with their times. Both raise currentMaxZombieCount, the number of deaths that ends the
 * stage, so the clearing must come before them. Brain zombies and box carriers come last, since
 * they depend on the finished schedule.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "engine/core/random.h"
#include "presentation/ui/gui_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/stage_manager.h"
#include "waves/blocks/box_object_component.h"
#include "waves/game_design_component.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

// Monsters wait here, high above the street, until Release moves them to their createPos.
constexpr Vec3 kParkingPlace{0, 160, 0};
constexpr int kBrainZombieID = 103, kPoliceID = 126;
/// From the stage's camera x.
constexpr float kBrainZombieX = 38, kPoliceXs[] = {42, 47, 52};
constexpr float kEarliestBrainSeconds = 3;
/// Copies of a street kind in a stage's schedule walk a little faster or slower than one another, up to this share
/// of their pace, and stand a little taller or shorter, up to this share of their height, so that a crowd of them
/// strings out and reads as so many zombies instead of one shape.
constexpr float kPaceSpread = 0.06f, kSizeSpread = 0.04f;
/// The lanes of a stage's rows, the nearest last: a nearer lane is drawn in front.
constexpr int kFirstLine = 1, kLastLine = 9;
/// What each scheduled walker steps its depth on by within its lane, as a share of one lane's step.
constexpr float kGoldenShare = 0.618034f;
/// Sturdier blocks hide no brain.
constexpr float kBrainBlockHealth = 500;
constexpr int kMostTestBoxes = 3, kEpicBoxesInAThousand = 6, kMostBoxesInAWave = 3;

using Blocks = std::vector<Ref<BlockObjectComponent>>;

float CameraX() {
    return GamePlaySystem::instance->TargetCameraPosition();
}

const LevelDesignData& PatternDesign() {
    return LevelDesignDataSettings::instance->DicLevelDesignData[GamePlaySystem::instance->CurrentPatternLevelID()];
}

// Moves all three places on by one and wraps them at the table's end: in a table of 10, place 9
// goes to 0. It runs before the counts are read, so each preloading reads the next place.
void AdvanceDropTables() {
    ClientDataSettings& client = *ClientDataSettings::instance;
    for (int* place :
         {&client.SpawnBoxBrainPosition, &client.SpawnBoxTreasurePosition, &client.SpawnBrainZombiePosition}) {
        *place = (*place + 1) % static_cast<int>(GamePlaySystem::DropTable().size());
    }
}

/// Only the scheduled monsters take their helmets from the table; every other one wears what it was made with.
void FillButForHelmet(ZombieController& zombie, const MonsterData& row) {
    // Kept aside because filling from the row may replace it.
    const int helmet = zombie.HelmetType;
    zombie.SetMonsterData(row);
    zombie.HelmetType = helmet;
}

void Park(ZombieController& zombie) {
    // The set-up comes before the switching off. Callers give lane, stop, pace and size first, so
    // that Start finds them in place.
    zombie.Start();
    zombie.SetActivate(false);
}

template <class T>
T TakeAny(std::vector<T>& items) {
    // The list must not be empty, or there is nothing to choose. The chosen item leaves the list,
    // so repeated calls do not pick it twice.
    const auto chosen = items.begin() + Random::Range(0, static_cast<int>(items.size()));
    const T item = *chosen;
    items.erase(chosen);
    return item;
}

void FillMysteryBoxes(const LevelDesignData& design, const Blocks& blocks) {
    std::vector<Ref<BoxObjectComponent>> boxes;
    for (const auto& block : blocks) {
        if (const auto box = block.As<BoxObjectComponent>()) boxes.push_back(box);
    }
    // Rows and boxes are paired by order, so with unequal numbers no box is touched.
    if (boxes.size() != design.MysteryBoxList.size())
        return Log::Error("미스테리박스 데이터와 개수가 다름 ({})", design.ID);
    auto box = boxes.begin();
    for (const std::string& id : design.MysteryBoxList) {
        const MysteryBoxData* row = LevelDesignDataSettings::instance->DicMysteryBoxData.Find(id);
        if (!row) continue;
        (*box)->SetActive(Random::Value() < row->prob);
        // With a prob of 0.3 the box stays when the draw is below 0.3, and only a box that stays
        // is filled.
        if ((*box)->IsActive()) (*box)->Set(*row);
        ++box;
    }
}

/// Each brain goes into a block or, at even odds, a ragdoll. A ragdoll's swap goes into the first design, on a story
/// stage in the ragdoll's place among its fellows, to appear with them.
void HideBrains(Blocks blocks, MonsterManager::Zombies& builtIn, const Template& brainRagdoll, Object& firstDesign,
                bool inPlace) {
    // A working copy: ragdolls taken from it are not chosen twice, while builtIn changes only when
    // a swap succeeds.
    MonsterManager::Zombies ragdolls = builtIn;
    std::erase_if(ragdolls, [](ZombieController* zombie) {
        return zombie->Name() != "RagdollZombie" && zombie->Name() != "CitizenRagdollZombie";
    });
    const int brains =
        GamePlaySystem::instance->BoxObjectBrainProb.at(ClientDataSettings::instance->SpawnBoxBrainPosition);
    const auto candidates = std::ssize(blocks);
    for (int i = 0; i < brains; ++i) {
        Log::Info("spawn");
        // The draw is 0 or 1. Without ragdolls left, the brain goes to a block.
        if (!ragdolls.empty() && Random::Range(0, 2) == 1) {
            Log::Info("spawnRagdoll");
            const auto ragdoll = TakeAny(ragdolls);
            const auto swapped = brainRagdoll.Instantiate(ragdoll->Position(), 0, &firstDesign);
            // If the swap cannot be made, the old ragdoll stays in play and this brain is not
            // placed.
            if (!swapped) continue;
            // The old ragdoll leaves the list and its swap joins it below, so the number of
            // zombies that FurnishDesigns counts stays the same.
            std::erase(builtIn, ragdoll);
            // The index is read while the old ragdoll still has its place. Children are revealed
            // in order, so this decides when the swap appears.
            if (inPlace) swapped->SetSiblingIndex(ragdoll->GetObject()->SiblingIndex());
            ragdoll->SetActive(false);
            ragdoll->GetObject()->Destroy();
            builtIn.push_back(swapped->GetComponentInChildren<ZombieController>());
        } else if (candidates > 0) {
            Log::Info("spawnBox");
            // At turn i at most i blocks have been taken, so this test leaves at least one for
            // TakeAny.
            if (i >= candidates) return;
            TakeAny(blocks)->SetSpawnBrain(1);
        }
    }
}

}  // namespace

Ref<ZombieController> MonsterManager::CreateMonster(int monsterID) const {
    const MonsterData* row = MonsterDataSettings::instance->DicMonsterData.Find(monsterID);
    if (!row) Log::Error("{} 없음", monsterID);
    // Without a row no object is made, and the result is empty. Callers test for that and pass
    // over the monster.
    const Ref<Object> object = row ? Template("Monster/" + row->PrefabName).Instantiate(kParkingPlace) : Ref<Object>();
    if (!object) return {};
    const auto zombie = object->GetComponentInChildren<ZombieController>();
    FillButForHelmet(*zombie, *row);
    // A default that Schedule replaces with its row's own stopping place. OnBatHit measures its
    // reach to this same line.
    zombie->SetStopPosition(CameraX() - GamePlaySystem::kZoneOffset);
    return zombie;
}

Ref<GameDesignComponent> MonsterManager::AddDesign(const std::string& name, Vec3 position) {
    const Ref<Object> object = Template("DesignObject/" + name).Instantiate(position);
    // Only a design that was really made joins blockList, so walks over that list need no test for
    // failed ones.
    if (object) return blockList.emplace_back(object->GetComponent<GameDesignComponent>());
    GUIManager::instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_OK,
                                          "design prefab is null " + name);
    return {};
}

const LevelDesignData& MonsterManager::BeginPreloading() {
    deadMonsterList.clear();
    currentMaxZombieCount = 0;
    lastDeadZombiePosition = Vec3(0);
    cameraCinemaEvent = false;
    currentCameraCinemaDealySec = 0;
    // An arcade stage leaves this step out.
    if (!PatternDesign().ArcadeMode) GamePlaySystem::instance->PreloadingGroundBody();
    CreateDesigns(PatternDesign());
    return PatternDesign();
}

void MonsterManager::CreateDesigns(const LevelDesignData& design) {
    for (const std::string& name : design.BlockList) AddDesign(name, {CameraX(), 0, 0});
}

void MonsterManager::FurnishDesigns(const LevelDesignData& design, const char* brainRagdoll) {
    Blocks candidates = AllBlocks();
    // A block with exactly 500 health stays a candidate. The mystery boxes are looked for in this
    // shortened list too.
    std::erase_if(candidates,
                  [](BlockObjectComponent* block) { return block->IsCoin() || block->Health > kBrainBlockHealth; });
    FillMysteryBoxes(design, candidates);

    Zombies builtIn;
    for (const auto& designObject : blockList) {
        for (const auto& zombie : designObject->GetComponentsInChildren<ZombieController>()) builtIn.push_back(zombie);
    }
    // Brains are hidden only on normal stages, and a first design must exist because the swapped
    // ragdolls become its children.
    if (design.Type == STAGETYPE::NORMAL && !blockList.empty())
        HideBrains(candidates, builtIn, brainRagdoll, *blockList.front()->GetObject(), !design.ArcadeMode);
    for (const auto& zombie : builtIn) {
        const MonsterDataSettings& monsters = *MonsterDataSettings::instance;
        // A zombie whose name has no row keeps its own data but is still started and counted.
        if (const MonsterData* row = monsters.DicMonsterData.Find(monsters.FindIDWithName(zombie->Name())))
            FillButForHelmet(*zombie, *row);
        zombie->Start();
        zombie->SetActivate(true);
        // These zombies skip the schedule: they go straight onto the street and raise the target.
        AddZombieController(*zombie);
    }
}

// Runs after any furnishing, because only what exists at this moment is hidden. A ragdoll swapped
// in later would be visible from the start.
void MonsterManager::HideDesigns() {
    for (const auto& design : blockList) design->SetBlockRendererList();
}

void MonsterManager::MonsterPreloading() {
    AdvanceDropTables();
    const LevelDesignData& design = BeginPreloading();
    for (const auto& block : AllBlocks()) block->CreateSpawnZombie();
    FurnishDesigns(design, "Monster/BrainRagdollZombie");
    if (design.Type == STAGETYPE::NORMAL) HideDesigns();

    // The release times count from 0, the value the clock takes when the stage starts.
    Schedule(design, 0);
    for (PreCreateMonsterData& entry : preCreateMonsterList) {
        // Citizens stand on the street from the beginning. Releasing them adds to monsterList, not
        // to the list walked here.
        if (entry.component->GetObject()->Tag() == "citizen") Release(entry);
    }
    AddBrainZombies(design);
    // This comes after the citizens' release and after the brain zombies were added, so citizens
    // carry no box but brain zombies may.
    ChooseBoxCarriers(
        GamePlaySystem::instance->BoxObjectTreasureProb.at(ClientDataSettings::instance->SpawnBoxTreasurePosition));

    // Police are prepared only for a normal stage with a time limit.
    if (design.Type != STAGETYPE::NORMAL || MissionDataSettings::TimeMissionSec(design) <= 0) return;
    for (const float x : kPoliceXs) {
        const auto entry = CreateExtra(kPoliceID, x, 0);
        if (!entry) continue;
        // Their deaths are not counted, which matches the target, as CreateExtra does not raise
        // it.
        entry->component->IgnoreList = true;
        entry->component->RunZombie();
        preCreatePoliceMonsterList.push_back(*entry);
    }
}

void MonsterManager::TutorialMonsterPreloading() {
    const LevelDesignData& design = BeginPreloading();
    if (design.Type == STAGETYPE::NORMAL) {
        HideDesigns();
        // Hidden blocks could still be struck, so they also leave the physics world until the
        // tutorial's cue brings them.
        for (const auto& designObject : blockList) designObject->SetBlockEnable(false);
    }
    // The tutorial's cues release entries by their position in this schedule, so the order of the
    // rows matters.
    Schedule(design, 0);
}

// Only the street is prepared here; the monsters come wave by wave through SetNextWaveMonster.
void MonsterManager::ArcadeMonsterPreloading() {
    AdvanceDropTables();
    FurnishDesigns(BeginPreloading(), "Monster/RagdollBrainZombie");
    HideDesigns();
}

void MonsterManager::SetNextWaveMonster() {
    AdvanceDropTables();
    // A copy, so that changes for this wave do not reach the table.
    LevelDesignData wave = PatternDesign();
    // The first wave's brain is for those who have yet to clear the level.
    if (wave.StageIndex == 1 &&
        StageManager::instance->CurrentStageInfo()->Progress().ClearType == StageClearType::Clear) {
        wave.PatternList.erase(std::ranges::find(wave.PatternList, kBrainZombieID, &PatternData::MonsterID),
                               wave.PatternList.end());
    }
    // The clock runs on between waves: at 40 seconds, a row set for 3 is released at 43. The
    // target grows too, so after 5 deaths a wave of 4 makes it 9.
    Schedule(wave, realGameTime);
    AddBrainZombies(wave);

    const InfiniteData* waves =
        LevelDesignDataSettings::instance->DicInfiniteData.Find(StageManager::instance->InfiniteDesignLevelID);
    // Draws from 0 to 3.
    int boxes = Random::Range(0, kMostBoxesInAWave + 1);
    // With 5 boxes left and a draw of 2, three remain for later waves. With 2 left and a draw of
    // 3, this wave takes both. A level without a list of at least two waves gives out everything
    // now.
    if (boxes >= spawnBoxCount || !waves || waves->WaveDesignDataList.size() < 2) boxes = spawnBoxCount;
    spawnBoxCount -= boxes;
    // Zombies of earlier waves are still in the schedule, but those already released are passed
    // over as carriers.
    ChooseBoxCarriers(boxes);
}

void MonsterManager::Schedule(const LevelDesignData& design, float startSec) {
    constexpr float kNever = 10000;
    // Starts high so that the first row lowers it. With no rows it stays at 10000, and
    // endCreateSec at 0.
    startCreateSec = kNever;
    endCreateSec = 0;
    for (const PatternData& pattern : design.PatternList) {
        const float seconds = startSec + pattern.CreateSec;
        // The times are taken before the monster is made, so a row with a bad id still widens the
        // span.
        startCreateSec = std::min(startCreateSec, seconds);
        endCreateSec = std::max(endCreateSec, seconds);
        const auto zombie = CreateMonster(pattern.MonsterID);
        // A row that cannot be made enters neither the schedule nor the target; otherwise the
        // stage would wait for a death that cannot come.
        if (!zombie) continue;
        // The lane is remembered, so that extras take up the count after the last row.
        zombie->SetCurrentLine(lastPatternCreateLine = pattern.CreateLine);
        zombie->HelmetType = zombie->CurrentMonsterData.Helmet;
        zombie->SetStopPosition(CameraX() + pattern.StopPosition);
        const MonsterType type = zombie->CurrentMonsterData.Type;
        if (type == MonsterType::NORMAL || type == MonsterType::ELITE) {
            // A taller one has the longer stride.
            const float pace = Random::Range(-kPaceSpread, kPaceSpread);
            zombie->VaryPace(pace);
            // Size follows pace in proportion: 3 percent faster, half of the spread of 6, gives 2
            // percent taller, half of the spread of 4.
            zombie->VarySize(pace / kPaceSpread * kSizeSpread);
            // Further back the lane, the higher up the picture, so that what is drawn behind also stands behind.
            // Steps of the golden ratio part copies in one lane, with no random draw.
            const int back = kLastLine - std::clamp(pattern.CreateLine, kFirstLine, kLastLine);
            // Counts of 0, 1 and 2 give 0, about 0.618 and about 0.236. The count rises with each
            // row, so neighbours in the schedule differ.
            const float within = std::fmod(static_cast<float>(currentMaxZombieCount) * kGoldenShare, 1.0f);
            // The division by 9 keeps the result from 0 to just under 1: lane 9 with share 0 gives
            // 0, and lane 1 with share 0.618 gives about 0.958.
            zombie->Stagger((static_cast<float>(back) + within) / (kLastLine - kFirstLine + 1));
        }
        Park(*zombie);
        // Only the queue entry holds the place of appearance; the monster itself stays parked
        // until Release.
        preCreateMonsterList.push_back(
            {false, {CameraX() + pattern.RespawnPosition.x, pattern.RespawnPosition.y, 0}, zombie, seconds});
        ++currentMaxZombieCount;
    }
}

std::optional<PreCreateMonsterData> MonsterManager::CreateExtra(int monsterID, float x, int laneOffset) {
    const auto zombie = CreateMonster(monsterID);
    if (!zombie) return {};
    // The lane moves on by one with each call and the offset is added on top: after lane 3,
    // offsets 0, 1 and 2 give lanes 4, 6 and 8.
    zombie->SetCurrentLine(GetLastCreateLine() + laneOffset);
    Park(*zombie);
    // The time is left at 0 for the caller to fill in, and the target is not raised here.
    return PreCreateMonsterData{false, {CameraX() + x, ZombieController::kStreetY, 0}, zombie, 0};
}

// Needs Schedule to have run, as endCreateSec limits the random release times.
void MonsterManager::AddBrainZombies(const LevelDesignData& design) {
    if (!design.AppearBrain || design.Type != STAGETYPE::NORMAL) return;
    const int count =
        GamePlaySystem::instance->SpawnBrainZombieProb.at(ClientDataSettings::instance->SpawnBrainZombiePosition);
    Log::Info("brain zombies : {}", count);
    for (int i = 0; i < count; ++i) {
        auto entry = CreateExtra(kBrainZombieID, kBrainZombieX, i);
        // All of them share one id, so when one cannot be made the rest are not tried.
        if (!entry) return;
        entry->CreateSec = Random::Range(kEarliestBrainSeconds, endCreateSec);
        Log::Info("CreateBrainZombie : {}sec", entry->CreateSec);
        preCreateMonsterList.push_back(*entry);
        // Raised by hand, because CreateExtra leaves the target alone.
        ++currentMaxZombieCount;
    }
}

void MonsterManager::ChooseBoxCarriers(int count) {
    if (StageID::IsDungeon(StageManager::instance->selectedStage)) return;
    // The test setting replaces the count and is capped: 5 gives 3.
    if (testBoxCount > 0) count = std::min(testBoxCount, kMostTestBoxes);
    Zombies waiting;
    for (const PreCreateMonsterData& entry : preCreateMonsterList) {
        // Zombies already on the street get no box.
        if (!entry.Created) waiting.push_back(entry.component);
    }
    // Stops when either the boxes or the carriers run out. TakeAny removes each carrier, so none
    // is given two.
    for (; count > 0 && !waiting.empty(); --count) {
        // The kind of box is drawn before its carrier.
        const int box = Random::Range(0, 1000) < kEpicBoxesInAThousand ? 2 : 1;
        // A draw of 0 to 5 out of a thousand gives kind 2, and 6 to 999 gives kind 1.
        TakeAny(waiting)->SetDropBox(box);
    }
}
