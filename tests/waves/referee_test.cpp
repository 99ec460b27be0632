/*
 * Tests how a stage decides what to release, whom to count and when it is won. Most tests rewrite
 * a row of the shared level table first and only then enter the stage, because the schedule is
 * taken from that row on loading. From there they kill zombies by hand and compare the manager's
 * lists, its dead count and its target with the game's current state. Boxed zombies, brain zombies
 * and swapped ragdolls raise the target, while ignored ones and the police leave it alone.
 */
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "engine/render/renderer.h"
#include "stagerun/stage_manager.h"
#include "support/quiet_stage_test.h"
#include "waves/block_object_component.h"
#include "waves/game_design_component.h"
#include "zombies/zombie_controller.h"

namespace {

class RefereeTest : public QuietStageTest {
protected:
    static MonsterManager& Monsters() { return *MonsterManager::instance; }
    // A blast centred on the zombie himself, strong enough that health plays no part in the tests.
    static void Kill(ZombieController& zombie) { zombie.SetGrenadeSkill(10000, 5, zombie.Position()); }

    /// Rewrites a stage as nothing but plain zombies that come at those times.
    static LevelDesignData& Rewrite(int stage, std::initializer_list<float> times) {
        LevelDesignData& design = LevelDesignDataSettings::instance->DicLevelDesignData[stage];
        design.BlockList.clear();
        design.MysteryBoxList.clear();
        design.AppearBrain = false;
        // A copy, taken before the list is cleared, so that fields not set here keep the stage's
        // own values. The stage needs at least one pattern for this.
        PatternData pattern = design.PatternList.front();
        pattern.MonsterID = 100;
        design.PatternList.clear();
        for (const float seconds : times) {
            pattern.CreateSec = seconds;
            design.PatternList.push_back(pattern);
        }
        // The row itself is returned, so callers can go on adjusting it before they enter the
        // stage.
        return design;
    }

    /// Kills each zombie as it comes, until the condition holds, and answers how many.
    int KillUntil(const std::function<bool()>& condition) {
        int kills = 0;
        // After 200 s without the condition this records a failure, but the kills so far are still
        // returned.
        EXPECT_TRUE(WaitUntil(
            [&] {
                for (const auto& zombie : Monsters().LiveZombies()) {
                    // Skips those already dying, who would be counted twice, and those not yet out
                    // on the street.
                    if (zombie->destroy || !zombie->ActivateMonster()) continue;
                    Kill(*zombie);
                    // Adds one only if the blast really destroyed him.
                    kills += zombie->destroy;
                }
                // Asked after the killing, so a condition that the last death fulfils is seen in
                // the same pass.
                return condition();
            },
            200));
        return kills;
    }
};

TEST_F(RefereeTest, TheStageIsWonExactlyWhenItsTargetIsMet) {
    Rewrite(100, {1, 3});
    Do("stage 100; until StartGame; wait 2");
    // Two seconds in, the zombie due at 1 is out and the one due at 3 is not.
    ASSERT_EQ(Monsters().monsterList.size(), 1u);
    Kill(*Monsters().monsterList[0]);

    // One out of a box has to die too; one that is ignored, as the police are, counts for nothing.
    const auto boxed = Monsters().CreateMonster(100), ignored = Monsters().AddSummonMonster(100);
    Monsters().LetOutOfBox(*boxed, {CameraX() + 20, 0});
    ignored->IgnoreList = true;
    ignored->SetPosition({CameraX(), ZombieController::kStreetY, 0});
    ignored->SetActivate(true);
    Wait(2);
    Kill(*ignored);
    // The second scheduled zombie, out since second 3.
    Kill(*Monsters().preCreateMonsterList[1].component);
    Wait(6);
    // The target is three: two scheduled and one from the box. Two of them are dead, so the stage
    // must go on, however many ignored ones fall.
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
    EXPECT_EQ(Monsters().GetDeadMonsterCount("100"), 2);
    EXPECT_EQ(Monsters().GetDeadMonsterCount("nonsense"), 0);
    EXPECT_EQ(Monsters().monsterList.size(), 1u);

    // The third death completes the target, and the end of the stage follows in steps, each within
    // its own time limit.
    Kill(*boxed);
    Do("until EndWait 0.1; until Success 3; until UIResult 2.2");
}

TEST_F(RefereeTest, TheSirenAndAPauseHoldTheSpawnClockAndTheDeadGoOneAFrame) {
    // The one due at 20 keeps the target out of reach, so the stage doesn't end when the first two
    // die.
    Rewrite(100, {3, 3, 20});
    Do("stage 100; until StartGame");
    MonsterManager& monsters = Monsters();
    const float started = monsters.realGameTime;
    monsters.SetSirenActiveSkill(3);
    Wait(2.9f);
    EXPECT_EQ(monsters.realGameTime, started) << "the spawn clock stands still with the siren";
    // A tenth of a second of siren is left, then the clock needs its three seconds: about 3.1 s,
    // within the 3.5 allowed.
    ASSERT_TRUE(WaitUntil([&] { return monsters.monsterList.size() == 2; }, 3.5f));
    EXPECT_GE(monsters.realGameTime, 3);

    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
    const float paused = monsters.realGameTime;
    Wait(1);
    EXPECT_EQ(monsters.realGameTime, paused);
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartGame);

    // Both fall in one frame; their bodies are taken away in two.
    for (const auto& zombie : monsters.LiveZombies()) Kill(*zombie);
    ASSERT_TRUE(WaitUntil([&] { return monsters.monsterList.size() < 2; }, 5));
    // The wait stops at the first tick with fewer than two. Finding one rather than none shows
    // that the bodies aren't removed together.
    EXPECT_EQ(monsters.monsterList.size(), 1u);
    Tick();
    EXPECT_TRUE(monsters.monsterList.empty());
    EXPECT_EQ(monsters.GetDeadMonsterCount(""), 2);
}

TEST_F(RefereeTest, OnAnInfectedStreetOnlyTheTutorialsCuesReleaseAndEachGroupComesOnce) {
    LevelDesignData& design = Rewrite(100, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    Do("stage 100; until StartGame");
    design.EventType = "InfectionEvent";
    // Longer than the two seconds at which all fourteen are due.
    Wait(3);
    EXPECT_TRUE(Monsters().monsterList.empty()) << "the spawn clock does not run";

    // Each cue and how many are out after it: a repeated or unknown cue, and the blocks' cue, let out nobody.
    const std::pair<int, size_t> cues[] = {{1, 3}, {1, 3}, {0, 4}, {2, 4}, {3, 7}, {4, 13}, {5, 14}, {9, 14}};
    for (const auto& [cue, out] : cues) {
        Monsters().StartWaitGameEvent(cue);
        EXPECT_EQ(Monsters().monsterList.size(), out) << cue;
    }
    // The row belongs to the shared table, so the event is taken off it again.
    design.EventType.clear();
}

TEST_F(RefereeTest, AScheduledMonsterWearsTheHelmetOfItsRow) {
    constexpr int kLinebacker = 105;
    Rewrite(100, {1}).PatternList[0].MonsterID = kLinebacker;
    Enter();
    // Scheduled monsters are made on loading, so the helmet can be checked before he is due to
    // come out.
    const auto zombie = Monsters().preCreateMonsterList.at(0).component;
    EXPECT_EQ(zombie->HelmetType, MonsterDataSettings::instance->DicMonsterData[kLinebacker].Helmet);
}

// Runs the same load once for each stage type, so that the two outcomes can be compared under
// equal draws.
class StageLoad : public RefereeTest, public testing::WithParamInterface<STAGETYPE> {};

TEST_P(StageLoad, HidesBrainsAddsBrainZombiesAndPicksBoxCarriersByItsDrawsOnPlainStagesOnly) {
    const bool plain = GetParam() == STAGETYPE::NORMAL;
    // Five brains for three blocks: they run out at the third.
    GamePlaySystem& run = *GamePlaySystem::instance;
    // Filling every entry with one number makes the draw the same wherever the saved position
    // happens to stand.
    run.BoxObjectBrainProb.fill(5);
    run.SpawnBrainZombieProb.fill(2);
    run.BoxObjectTreasureProb.fill(3);
    ClientDataSettings& client = *ClientDataSettings::instance;
    const int places[] = {client.SpawnBoxBrainPosition, client.SpawnBoxTreasurePosition,
                          client.SpawnBrainZombiePosition};
    LevelDesignData& design = LevelDesignDataSettings::instance->DicLevelDesignData[100];
    // Brains are allowed for both types, which leaves the type alone to decide whether they
    // appear.
    design.AppearBrain = true;
    design.Type = GetParam();
    // Counted before loading, as the brain zombies are added on top of these.
    const auto patterns = static_cast<int>(design.PatternList.size());
    Do("stage 100; until StartWait");

    const int next[] = {client.SpawnBoxBrainPosition, client.SpawnBoxTreasurePosition, client.SpawnBrainZombiePosition};
    // Each load uses up one draw of each kind, on a boss stage too, and the position wraps from 99
    // to 0.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(next[i], (places[i] + 1) % 100) << i;
    const auto blocks = Monsters().AllBlocks();
    ASSERT_EQ(blocks.size(), 3u);
    for (const auto& block : blocks) {
        EXPECT_EQ(block->SpawnBrain(), plain ? 1 : 0) << block->Name();
        // Only a plain stage's design waits for its staged reveal.
        EXPECT_NE(block->GetComponentInChildren<Renderer>()->IsEnabled(), plain) << block->Name();
    }

    int brainZombies = 0, carriers = 0;
    for (const PreCreateMonsterData& entry : Monsters().preCreateMonsterList) {
        // The comparison adds one for each zombie with a drop box; their number follows the
        // treasure draw of 3 on both types.
        carriers += entry.component->dropBox > 0;
        if (entry.component->CurrentMonsterData.MonsterID != 103) continue;
        ++brainZombies;
        EXPECT_EQ(entry.createPos, Vec3(CameraX() + 38, ZombieController::kStreetY, 0));
        EXPECT_EQ(entry.component->stopPosition, CameraX() - GamePlaySystem::kZoneOffset);
        // The moment is left open, but it has to lie between 3 s and the end of the schedule.
        EXPECT_GE(entry.CreateSec, 3);
        EXPECT_LE(entry.CreateSec, Monsters().endCreateSec);
    }
    EXPECT_EQ(brainZombies, plain ? 2 : 0);
    EXPECT_EQ(carriers, 3);
    EXPECT_EQ(Monsters().currentMaxZombieCount, patterns + brainZombies);
}

INSTANTIATE_TEST_SUITE_P(Types, StageLoad, testing::Values(STAGETYPE::NORMAL, STAGETYPE::BOSS));

TEST_F(RefereeTest, EachMysteryBoxTakesTheNextKnownRowAndAppearsByItsChance) {
    LevelDesignDataSettings& tables = *LevelDesignDataSettings::instance;
    MysteryBoxData never = tables.DicMysteryBoxData["coins"];
    // A copy of a known row with no chance of appearing, so the outcome doesn't depend on luck.
    never.prob = 0;
    tables.DicMysteryBoxData.Add("never", never);
    const auto drops = std::ssize(never.DropDataList);
    // For each box: -1 switched off, else the drops that it was given. An id without a row takes no box, and the
    // box that is left over keeps its authored state, without drops.
    const std::pair<std::vector<std::string>, std::array<int, 2>> cases[] = {
        {{"never", "coins"}, {-1, static_cast<int>(drops)}},
        {{"nonsense", "coins"}, {static_cast<int>(drops), 0}},
    };
    for (const auto& [ids, expected] : cases) {
        SCOPED_TRACE(ids[0]);
        // Rewriting on each pass also clears the block and box lists that the pass before left in
        // the shared row.
        LevelDesignData& design = Rewrite(100, {1});
        design.BlockList = {"London/Jackpot"};
        design.MysteryBoxList = ids;
        Enter();
        std::vector<Ref<BlockObjectComponent>> boxes;
        for (const auto& block : Monsters().blockList.at(0)->blockList) {
            if (block->Name() == "MysteryBox") boxes.push_back(block);
        }
        ASSERT_EQ(boxes.size(), 2u);
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Counts the box's direct children with that name, one for each drop it was given.
            const auto given =
                std::ranges::count(boxes[i]->GetObject()->Children(), std::string("DropParticlePrefab"), &Object::Name);
            EXPECT_EQ(boxes[i]->IsActive() ? given : -1, expected[i]) << i;
        }
        // Leaves the game and returns to the lobby, so that the next case loads the stage afresh.
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::None);
        MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
        Wait(0.1f);
    }
}

TEST_F(RefereeTest, ABrainRagdollTakesTheSwappedRagdollsPlaceInTheDesign) {
    LevelDesignData& design = Rewrite(100, {1});
    design.BlockList = {"London/FallingDown"};
    const Template source("DesignObject/London/FallingDown");
    std::vector<int> places;
    // A throwaway copy, placed high above the street, only to learn at which child positions the
    // ragdolls sit. It is destroyed before the stage loads its own.
    const Ref<Object> authored = source.Instantiate(Vec3(0, 500, 0));
    for (const auto& child : authored->Children()) {
        if (child->Name().find("RagdollZombie") != std::string::npos) places.push_back(child->SiblingIndex());
        // One known row for each mystery box in the design.
        if (child->Name() == "MysteryBox") design.MysteryBoxList.push_back("coins");
    }
    authored->Destroy();
    ASSERT_EQ(places.size(), 2u);
    // Enough brains that, at even odds, both ragdolls are swapped.
    GamePlaySystem::instance->BoxObjectBrainProb.fill(12);
    Enter();

    const Ref<Object> first = Monsters().blockList.at(0)->GetObject();
    // Same child index as before, so the swap keeps the order of the design's children intact.
    for (const int place : places) EXPECT_EQ(first->Child(place)->Name(), "BrainRagdollZombie") << place;
    EXPECT_EQ(Monsters().monsterList.size(), places.size());
    // One scheduled zombie and the two swapped ragdolls: all three have to die.
    EXPECT_EQ(Monsters().currentMaxZombieCount, 1 + static_cast<int>(places.size()));
}

TEST_F(RefereeTest, ThePoliceComeOnceWhenTimeIsUpAndCountForNothing) {
    int timed = 0;
    for (const auto& [id, design] : LevelDesignDataSettings::instance->DicLevelDesignData) {
        // Settles on the first plain stage with a time limit; zero means that none has been found
        // yet.
        if (timed == 0 && design.Type == STAGETYPE::NORMAL && MissionDataSettings::TimeMissionSec(design) > 0)
            timed = id;
    }
    ASSERT_NE(timed, 0);
    const float limit = MissionDataSettings::TimeMissionSec(Rewrite(timed, {1}));
    Enter(timed);
    // Looks one second before the limit and then two seconds after it.
    Wait(limit - 1);
    EXPECT_TRUE(Monsters().monsterList.empty());
    Wait(3);
    // Time is called a second time by hand. Three kills, not six, show that the police came only
    // once.
    Monsters().TimeOverEvent();
    EXPECT_EQ(KillUntil([] { return Monsters().monsterList.empty(); }), 3);
    EXPECT_EQ(Monsters().GetDeadMonsterCount(""), 0);
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
}

TEST_F(RefereeTest, ADungeonSavesItsCountAfterTheLastWaveToo) {
    LevelDesignDataSettings& designs = *LevelDesignDataSettings::instance;
    const auto& waves =
        designs.DicInfiniteData[designs.DicLevelDesignData[StageID::kFirstDungeon].InfiniteDesignID].WaveDesignDataList;
    const int count = static_cast<int>(waves.size());
    ClientDataSettings::SetCurrentDungeonID(StageID::kFirstDungeon);
    // Waves are saved from zero, so count - 1 is the last one; with ten waves that is 9.
    ClientDataSettings::SetCurrentDungeonWave(count - 1);
    Do("stage {}; until StartGame", StageID::kFirstDungeon);
    EXPECT_EQ(GamePlaySystem::instance->CurrentPatternLevelID(), waves.back().WaveMapID);
    KillUntil([] { return MainRoot::CurrentGame() == GameReason::Success; });
    // The save moves on to the full count even though no further wave follows.
    EXPECT_EQ(ClientDataSettings::CurrentDungeonWave(), count);
    Do("until UIMainDungeonReward 3; expect scene MainLobbyScene");
}

TEST_F(RefereeTest, AStageWithNoScheduleCanBeWon) {
    Rewrite(100, {});
    Enter();
    // With an empty schedule, the zombie let out here is the only target.
    Monsters().LetOutOfBox(*Monsters().CreateMonster(100), {CameraX(), 0});
    EXPECT_EQ(KillUntil([] { return MainRoot::CurrentGame() == GameReason::Success; }), 1);
}

TEST_F(RefereeTest, WavesFollowOneAnotherAndAStoryStageLeavesTheDungeonsSaveAlone) {
    // The story stage has no zombies of its own and takes its waves from entry 999, added below:
    // three waves, each using stage 101 with its two zombies.
    Rewrite(100, {}).InfiniteDesignID = 999;
    Rewrite(101, {1, 2});
    InfiniteData waves;
    waves.WaveDesignDataList.resize(3);
    for (InfiniteWavePatternData& wave : waves.WaveDesignDataList) wave.WaveMapID = 101;
    LevelDesignDataSettings::instance->DicInfiniteData.Add(999, waves);
    ClientDataSettings::SetCurrentDungeonID(StageID::kFirstDungeon);
    ClientDataSettings::SetCurrentDungeonWave(1);

    Do("stage 100; until StartGame");
    EXPECT_EQ(KillUntil([] { return GamePlaySystem::instance->WaveCount() == 1; }), 2);
    // A latecomer's death, while the street empties, must not skip a wave.
    Monsters().LetOutOfBox(*Monsters().CreateMonster(100), {CameraX(), 0});
    EXPECT_EQ(KillUntil([] { return MainRoot::CurrentGame() == GameReason::StartWave; }), 1);
    // Two waves of two are left. The latecomer counted in the line before, so a skipped wave would
    // show here as too few kills.
    EXPECT_EQ(KillUntil([] { return MainRoot::CurrentGame() == GameReason::Success; }), 4);
    // Still the value set before the stage, although three waves have been played since.
    EXPECT_EQ(ClientDataSettings::CurrentDungeonWave(), 1);
}

}  // namespace
