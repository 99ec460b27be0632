/*
 * Checks the rules for a player's saved state, from the limits of the purse to values that the
 * tables don't know. Tests set values through the client settings, then read them back, in places
 * after CloudManager::LoadLocal has loaded the save again. The last test makes its own runs, since
 * it looks at the time before the data managers exist.
 */
#include "app/data_manager.h"
#include "data/persistence/cloud_manager.h"
#include "data/persistence/cloud_plain_value.h"
#include "data/state/client_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data_run.h"
#include "services/cloud/cloud_service.h"
#include "services/device/headless_device.h"
#include "services/preferences/preferences.h"

namespace {

using Client = ClientDataSettings;
using PlayerState = DataTest;

TEST_F(PlayerState, GoldNeverFallsBelowZeroOrWrapsRound) {
    Client& client = *Client::instance;
    client.AddGold(30);
    EXPECT_EQ(std::tuple(Client::TotalGold(), client.EarnGold, Client::CollectGold()), std::tuple(10030, 30, 30));
    // 10030 + INT32_MAX doesn't fit an int, so the total stops at INT32_MAX. Below, -5 gold is
    // raised to 0 while -5 cash is kept as given.
    client.AddGold(INT32_MAX);
    EXPECT_EQ(Client::TotalGold(), INT32_MAX);
    Client::SetTotalGold(-5);
    Client::SetTotalCash(-5);
    EXPECT_EQ(Client::TotalGold(), 0);
    EXPECT_EQ(Client::TotalCash(), -5);
}

TEST_F(PlayerState, KillsReachTheLeaderboard) {
    Client::AddTotalZombieKill(3);
    Client::AddTotalZombieKill(4);
    // The board gets the running total, 3 + 4 = 7; sending each addition alone would leave 4 as
    // the best.
    EXPECT_EQ(Services::Cloud().BestScore(Services::Cloud().LeaderboardId("TOTAL_KILL")), 7);
}

TEST_F(PlayerState, TheLanguageStartsAsTheDevicesAndIsOneOfThree) {
    int changes = 0;
    Client::OnChangeLanguage.Add([&] { ++changes; });
    dynamic_cast<HeadlessDevice&>(Services::Machine()).language = SystemLanguage::Korean;
    EXPECT_EQ(Client::CurrentLanguage(), 23);

    // Choosing a known language is announced even if nothing changes: 23 again counts as change 1,
    // and 15 after 14 as change 4. 42 is refused with no announcement, and 14 and 15 are both
    // stored as 10.
    const struct {
        int chosen, stored, changes;
    } steps[] = {{23, 23, 1}, {42, 23, 1}, {22, 22, 2}, {14, 10, 3}, {15, 10, 4}};
    for (const auto& step : steps) {
        Client::SetLanguage(step.chosen);
        EXPECT_EQ(Client::CurrentLanguage(), step.stored) << step.chosen;
        EXPECT_EQ(changes, step.changes) << step.chosen;
    }
}

TEST_F(PlayerState, TheGameClockRunsOnScaledTime) {
    Client::instance->Initialize();
    const Kestrix::DateTime start = Client::instance->CurrentDateTime;
    Clock::SetTimeScale(0.5f);
    // Three seconds at half speed move the game clock by 1.5.
    run.engine.Run(3);
    EXPECT_NEAR((Client::instance->CurrentDateTime - start).TotalSeconds(), 1.5, 0.001);
}

TEST_F(PlayerState, AStageKeepsItsBestStarsAndScoreButABonusStageNoStars) {
    auto& stages = LevelDesignDataSettings::instance->DicLevelDesignData;
    stages.Add(1, {});
    stages.Add(2, {});
    stages[2].Type = STAGETYPE::BONUS;
    StageProgress& stage = Client::GetStageProgress(1);
    for (const int stars : {1, 3, 2}) stage.SetStar(stars);
    for (const int score : {50, 40}) stage.SetHighScore(score);
    Client::GetStageProgress(2).SetStar(3);

    CloudManager::LoadLocal();
    // Of the stars 1, 3, 2 the 3 stays, and of the scores 50, 40 the 50.
    EXPECT_EQ(Client::GetStageProgress(1).StarCount, 3);
    EXPECT_EQ(Client::GetStageProgress(1).HighScore, 50);
    EXPECT_EQ(Client::GetStageProgress(2).StarCount, 0);
    EXPECT_EQ(stage.HighScore, 50) << "an entry taken before a load stays usable";
}

TEST_F(PlayerState, WhatTheTablesNoLongerKnowReadsAsItsDefaultButIsKept) {
    Client::SetCurrentPlayerID("CHA_9_9");
    Client::SetCurrentBatID("BAT_X");
    Client::SetLastPlayedStageID(999);
    Client::SetTopClearedStageID(100);
    Client::SetEmergencyLeftTime("soon");
    Client::SetCurrentDungeonID(29999);
    PlayerDataSettings::PlayerRecordData().GetProgress("CHA_9_9").Owned = 1;
    DataManager::instance->dataLoading();
    PlayerData& player = PlayerDataSettings::CurrentPlayer();
    // Levels outside the table are brought back into it: 999 reads as the last level and skill
    // level 0 as 1. The unknown costume 9 reads as 0.
    player.SetCurrentLevel(999);
    player.SetCurrentCostumeID(9);
    PlayerDataSettings::CurrentBat().SetCurrentSkillLevel(0);
    CloudManager::LoadLocal();

    EXPECT_EQ(player.ID, "CHA_1_1");
    EXPECT_EQ(player.CurrentLevel(), std::ssize(player.DicSkillParameters));
    EXPECT_EQ(player.CurrentCostumeID(), 0);
    EXPECT_EQ(PlayerDataSettings::CurrentBat().CurrentParameters().Level, 1);
    EXPECT_EQ(Client::LastPlayedStageID(), 0);
    EXPECT_EQ(Client::TopClearedStageID(), 100);
    EXPECT_EQ(Client::CurrentDungeonID(), 0);
    EXPECT_EQ(Client::EmergencyLeftTime(), "0");
    EXPECT_EQ(PlayerDataSettings::PlayerRecordData().GetProgress("CHA_9_9").Owned, 1);

    InfiniteData dungeon;
    dungeon.WaveDesignDataList.resize(3);
    LevelDesignDataSettings::instance->DicInfiniteData.Add(29999, dungeon);
    LevelDesignDataSettings::instance->DicLevelDesignData.Add(29999, {});
    // Dungeon 29999 now exists with three waves, so wave 8 reads as 3.
    Client::SetCurrentDungeonWave(8);
    EXPECT_EQ(Client::CurrentDungeonWave(), 3);
}

TEST(CloudValues, NothingIsWrittenBeforeTheLoadAndALatecomerLoadsItself) {
    using Kestrix::CloudSave::CloudObEncInt;
    const TempFolder folder;
    {
        const DataRun run(folder);
        Client::SetTotalGold(123);
        CloudObEncInt("Late", PersistenceType::Latest, 0, 5).SetValue(9);
    }
    BareRun run(folder);
    const Log::Capture log;
    // The snapshot holds the 123 gold of the first run. The three calls below must leave it alone,
    // though the gold reads as 0 until the load.
    const auto before = Services::Prefs().All();
    EXPECT_EQ(Client::TotalGold(), 0);
    Client::SetTotalGold(1);
    Client::GetStageProgress(1).SetHighScore(5);
    EXPECT_EQ(CloudManager::SaveLocal(), RESULT_CODE::ERROR_DATA_NOT_LOADED);
    EXPECT_EQ(Services::Prefs().All(), before);

    run.AddDataManagers();
    run.engine.Tick();
    EXPECT_EQ(Client::TotalGold(), 123);
    // Created after the load, the value still finds the 9 saved by the first run.
    EXPECT_EQ(CloudObEncInt("Late", PersistenceType::Latest, 0, 5).value(), 9);
}

}  // namespace
