/*
 * Plays the first dungeon through its screens: starting a run, winning waves, collecting or
 * continuing, and coming back after a relaunch. The fixture shortens the dungeon by editing the
 * loaded tables, then goes down to the basement screen. The helpers depend on order: a wave can be
 * won only after StartRun or Continue, and both the next Continue and a collection start from the
 * reward screen that WinWave waits for. Progress is read from the client data, where a dungeon ID
 * and wave of 0 mean that no run is open.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/render/camera.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_lobby.h"
#include "stagerun/stage_manager.h"
#include "support/game_test.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

using enum InfiniteRewardType;

/// The first dungeon is cut down to three short waves with known rewards.
class DungeonRun : public GameTest {
protected:
    DungeonRun() {
        Do("set TutorialNumber -1");
        RelaunchAndDescend();
    }

    // Also used in the middle of a run. The tables are edited after the relaunch, on the instance
    // fetched then, so the short waves and known rewards hold for the new session too.
    void RelaunchAndDescend() {
        Do("relaunch; until MainLobbyScene; open UIMainScene; open UIMainLobby; wait 1");
        LevelDesignDataSettings& tables = *LevelDesignDataSettings::instance;
        auto& waves = tables.DicInfiniteData[StageID::kFirstDungeon].WaveDesignDataList;
        waves.resize(3);
        waves[0].RewardDataList = {{Gold, 100}};
        // The silver box has a count of 0, so collecting after this wave has no chest to open and
        // goes straight back to the lobby.
        waves[1].RewardDataList = {{Cash, 7}, {SilverBox, 0}, {Brain, 2}};
        waves[2].RewardDataList = {{SilverBox, 1}, {GoldBox, 1}, {Brain, 5}};
        // Every wave's map loses its blocks and gets the same single pattern, which makes the
        // waves alike to play and leaves only their rewards different.
        for (const auto& wave : waves) {
            LevelDesignData& design = tables.DicLevelDesignData[wave.WaveMapID];
            design.BlockList.clear();
            design.PatternList = {{100, 0.5f, 5, {20, -8, 0}, -19}};
        }
        Do("tap UIMainLobby/UndergroundButton; wait 1.5");
    }

    static bool IsOpen(std::string_view screen) { return GUIManager::instance->IsOpen(screen); }

    void StartRun() { Do("tap UIMainDungeon/Play0; wait 0.3; tap UISelectLevel/Play; until StartGame"); }
    // Carrying on passes through the level popup again, just as a first start does.
    void Continue() { Do("tap UIMainDungeonReward/ContinueButton; wait 0.3; tap UISelectLevel/Play; until StartGame"); }
    void WinWave() {
        Wait(2);
        // Loops over a copy, so a hit that takes a zombie out of the manager's list cannot upset
        // the iteration. Only zombies listed at this moment are hit, hence the wait before it.
        for (const auto& zombie : std::vector(MonsterManager::instance->monsterList))
            zombie->SetGrenadeSkill(1e6f, 100, zombie->Position());
        Do("until UIMainDungeonReward; wait 1.5");
    }

    static void ExpectBackInTheBasement() {
        EXPECT_EQ(MainRoot::CurrentScene(), SceneReason::MainLobbyScene);
        EXPECT_EQ(Camera::Main()->Position().y, UIMainLobby::kBasementCameraY);
        EXPECT_TRUE(IsOpen("UIMainScene") && IsOpen("UIMainDungeon"));
        EXPECT_FALSE(IsOpen("UIMainGame") || IsOpen("UIMainDungeonReward"));
        EXPECT_EQ(ClientDataSettings::CurrentDungeonID(), 0);
        EXPECT_EQ(ClientDataSettings::CurrentDungeonWave(), 0);
    }
};

TEST_F(DungeonRun, ALockedLevelOnlyShowsItsRewards) {
    // Buttons count from 0, so Play1 belongs to the second level, whose stage ID is kFirstDungeon
    // + 1.
    Do("tap UIMainDungeon/Play1");
    EXPECT_FALSE(IsOpen("UISelectLevel"));
    Do("tap UIMainDungeon/Reward1; wait 1");
    EXPECT_EQ(StageManager::instance->selectedStage, StageID::kFirstDungeon + 1);
    // The tap itself has to fail, so Execute is used and its result checked.
    EXPECT_FALSE(Execute("tap UIMainDungeonReward/CollectRewardButton").ok);
    Do("tap UIMainDungeonReward/Back; tap UIMainDungeon/Back; until UIMainLobby 1");
    EXPECT_FALSE(IsOpen("UIMainDungeon"));
}

TEST_F(DungeonRun, CollectingBetweenWavesPaysOnlyTheLastAndLeavesTheStage) {
    StartRun();
    WinWave();
    Continue();
    WinWave();
    // Totals are read after the second win and before collecting. Wave 2 then adds 7 cash and 2
    // brains, while the 100 gold of wave 1 must not appear.
    const int gold = ClientDataSettings::TotalGold(), cash = ClientDataSettings::TotalCash();
    const int brains = ClientDataSettings::TotalBrain();
    Do("tap UIMainDungeonReward/CollectRewardButton");
    // A second tap has to be refused, or the rewards could be paid twice.
    EXPECT_FALSE(Execute("tap UIMainDungeonReward/CollectRewardButton").ok);
    Do("wait 3; expect UIMainScene/Cash {}", cash + 7);
    EXPECT_EQ(ClientDataSettings::TotalGold(), gold);
    EXPECT_EQ(ClientDataSettings::TotalBrain(), brains + 2);
    ExpectBackInTheBasement();
}

TEST_F(DungeonRun, ARunSurvivesARelaunchAndCompletingItOpensTheNextLevel) {
    StartRun();
    WinWave();
    RelaunchAndDescend();
    // One wave is done, so the reward screen that greets the player after the relaunch must point
    // to wave 2.
    Do("expect UIMainDungeonReward/DescLabel \"complete wave 2 for next reward\"");
    for (int wave = 2; wave <= 3; ++wave) {
        Continue();
        WinWave();
    }
    const int brains = ClientDataSettings::TotalBrain();
    Do("expect UIMainDungeonReward/DescLabel \"collect rewards\"; tap UIMainDungeonReward/CollectRewardButton; wait 3");
    // Wave 3 gives one silver and one gold box, so two chests have to be tapped, here by screen
    // position. Claim is refused while one of them is shut.
    Do("tap 465 380; wait 3");
    EXPECT_FALSE(Execute("tap UIMainDungeonReward/Claim").ok) << "a chest is still shut";
    Do("tap 815 380; wait 3; tap UIMainDungeonReward/Claim; wait 1.5");
    // Only the 5 brains of wave 3 are paid; with the 2 of wave 2 added, the gain would be 7.
    EXPECT_EQ(ClientDataSettings::TotalBrain(), brains + 5);
    ExpectBackInTheBasement();
    // The same button opened nothing in the locked level's test; now it must bring up the popup.
    Do("tap UIMainDungeon/Play1; until UISelectLevel 0.1");
}

TEST_F(DungeonRun, QuittingRightAfterCollectingKeepsTheChests) {
    // Fetches the player tables at each call, so a count made after the relaunch reads what the
    // new session holds.
    const auto batsOwned = [] {
        return std::ranges::count_if(PlayerDataSettings::instance->DicBatData,
                                     [](auto& bat) { return bat.second.Owned(); });
    };
    LevelDesignDataSettings::instance->DicInfiniteData[StageID::kFirstDungeon].WaveDesignDataList[0].RewardDataList = {
        {GoldBox, 3}};
    StartRun();
    WinWave();
    // The relaunch follows the collecting tap at once, with no chest opened, so the bats must have
    // been granted without that step.
    Do("tap UIMainDungeonReward/CollectRewardButton; relaunch; until MainLobbyScene");
    EXPECT_GT(batsOwned(), 1);
}

TEST_F(DungeonRun, ARunLeftInItsFirstWaveHasNothingToCollect) {
    StartRun();
    RelaunchAndDescend();
    // Wave 1 is worth 100 gold but was never won, so the total has to stay as it is.
    const int gold = ClientDataSettings::TotalGold();
    Do("tap UIMainDungeonReward/CollectRewardButton; wait 1.5");
    EXPECT_EQ(ClientDataSettings::TotalGold(), gold);
    ExpectBackInTheBasement();
}

TEST_F(DungeonRun, BackingOutKeepsTheRunAndFailingLosesIt) {
    StartRun();
    WinWave();
    Do("tap UIMainDungeonReward/Back; until UIMainDungeonReward 1; wait 1");
    // The wave counts those completed, so backing out after the first win leaves 1.
    EXPECT_EQ(ClientDataSettings::CurrentDungeonWave(), 1);
    Continue();
    // Nobody plays this wave, so the stage is left to run until it is lost, for at most 300 s.
    Do("until UIResult 300");
    EXPECT_EQ(ClientDataSettings::CurrentDungeonID(), 0);
    EXPECT_EQ(ClientDataSettings::CurrentDungeonWave(), 0);
}

}  // namespace
