/*
 * Covers the way from the lobby to a stage: the map, the path of nodes with its bus, the level
 * popup with its missions and ball slots, the shop, and the search for an opponent. Tests prepare
 * state by editing the tables and client data directly, then open a screen and read its widgets.
 * That order matters, and cases that change the state close and reopen the screen before looking.
 * Node names count from 1 while the main stage IDs count from 100, so Stage2 is stage 101.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "engine/ui/label.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/stage_level_data.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/lobby/ui_main_shop.h"
#include "screens/startup/ui_select_stage.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"
#include "stagerun/stage_manager.h"
#include "support/game_test.h"

namespace {

class StageChoice : public GameTest {
protected:
    StageChoice() {
        Do("set TutorialNumber -1; relaunch; until MainLobbyScene; open UIMainScene; open UIMainLobby; wait 1");
    }

    static bool IsOpen(std::string_view screen) { return GUIManager::instance->IsOpen(screen); }
    // Marks the stage as cleared with two stars, which also opens the one after it.
    static void Clear(int stageID) { StageManager::instance->ClearStage(stageID, 2, 1234); }
    // Gives an empty string for a slot without a ball, so tests can compare names without handling
    // null.
    static std::string BallIn(int slot) {
        const EquipSkillData* equipped = SkillManager::instance->Find(slot);
        return equipped ? equipped->BaseballTypeName : "";
    }
    void OpenFirstStage() { Do("open UISelectStage; tap UISelectStage/Stage1; wait 0.5"); }
};

TEST_F(StageChoice, OnlyLondonCanBeEnteredAndItsPathLeadsBackToTheMap) {
    // Prev leads from London to Paris, whose select button must do nothing; Next returns to
    // London, which can be entered.
    Do("tap UIMainLobby/MapButton; tap UISelectMap/Prev; expect UISelectMap/MapSprite map_paris");
    Do("tap UISelectMap/SelectButton");
    EXPECT_FALSE(IsOpen("UISelectStage"));
    Do("tap UISelectMap/Next; tap UISelectMap/SelectButton; tap UISelectStage/Back");
    EXPECT_TRUE(IsOpen("UISelectMap"));
}

TEST_F(StageChoice, NodesZigzagSixToAScreenAndTheLargeOnesSitLower) {
    constexpr float kHeights[] = {-110, -100, -110, -115, -95, -110};
    Do("open UISelectStage");
    const auto& stages = StageManager::instance->stageInfoList[1];
    // With more than six nodes, the heights are also checked where their pattern starts over.
    ASSERT_GT(stages.size(), 6u);
    const auto path = GUIManager::instance->GetGameUI("UISelectStage");
    // Guards against a check that proves nothing: without a bonus stage the large size and offset
    // would never be tested.
    bool sawLarge = false;
    for (size_t i = 0; i < stages.size(); ++i) {
        const bool large = StageLevelData::IsBonus(stages[i]->Design());
        sawLarge |= large;
        const Ref<Object> node = path->GetPart(fmt::format("Stage{}", i + 1));
        // Six nodes span a screen, from -533.33 for the first to 533.33 for the sixth; the
        // seventh, at 746.66, already lies on the next.
        EXPECT_NEAR(node->LocalPosition().x, -533.33f + 213.332f * i, 0.01f) << i;
        // Heights repeat every six nodes, and a large node sits 8 lower: a bonus stage at index 4
        // is expected at -95 - 8 = -103.
        EXPECT_EQ(node->LocalPosition().y, kHeights[i % 6] - (large ? 8 : 0)) << i;
        EXPECT_EQ(node->LocalScale().x, large ? 1 : 0.8f) << i;
    }
    EXPECT_TRUE(sawLarge) << "the content has no bonus stage to look at";
}

TEST_F(StageChoice, TheBusDrivesToAnOpenNodeAndIgnoresTapsOnTheWay) {
    Clear(100);
    // The wait is longer than the 1.1 s allowed for a drive below, so a popup that was merely late
    // would be caught.
    Do("open UISelectStage; tap UISelectStage/Stage3; wait 1.5");
    EXPECT_FALSE(IsOpen("UISelectLevel")) << "the third stage is locked";

    // The first tap sets the bus off. The other two come during the drive and must neither turn it
    // round nor close the screen.
    Do("tap UISelectStage/Stage2; tap UISelectStage/Stage1; tap UISelectStage/Back");
    // The flag is up while the bus drives and down again once the popup is there.
    EXPECT_TRUE(UIMainScene::Get()->collide);
    Do("until UISelectLevel 1.1; wait 0.3; expect UISelectLevel/LevelLabel 2");
    EXPECT_FALSE(UIMainScene::Get()->collide);
    EXPECT_EQ(GamePlaySystem::instance->mainGameLevelID, 101);

    Do("tap UISelectLevel/Play; until StartGame");
    EXPECT_EQ(StageManager::CurrentDesign().ID, 101);
}

TEST_F(StageChoice, ABusStillDrivingWhenPlayIsTappedLeavesTheStageAlone) {
    // Clearing 100 to 102 opens 103, giving the bus somewhere to go.
    for (int stage = 100; stage < 103; ++stage) Clear(stage);
    OpenFirstStage();
    // A tap beside the popup sets the bus off for another node while the popup still offers PLAY.
    ASSERT_FALSE(GUIManager::instance->GetGameUI<UISelectStage>()->SelectStage(103)) << "the bus should set off";
    // The 2 s after the start give the bus time to arrive, so a popup opened by its arrival would
    // show up over the running game.
    Do("tap UISelectLevel/Play; until StartGame 20; wait 2");
    EXPECT_FALSE(IsOpen("UISelectLevel"));
    EXPECT_TRUE(IsOpen("UIMainGame"));
}

TEST_F(StageChoice, TheBusCarriesTheChosenTeam) {
    const struct {
        const char *batter, *pet, *hitter, *pitcher;
    } cases[] = {{"CHA_1_1", "PET_1_1", "map_mike", "map_saru"},
                 {"CHA_2_1", "PET_2_1", "map_jj", "map_jack"},
                 {"CHA_3_1", "PET_3_1", "map_rook", "map_yang"}};
    for (const auto& c : cases) {
        ClientDataSettings::SetCurrentPlayerID(c.batter);
        ClientDataSettings::SetCurrentPetID(c.pet);
        // The screen is reopened for each team, so that the figures are checked after an opening
        // that follows the change of IDs.
        Do("close UISelectStage; open UISelectStage; expect UISelectStage/Hitter {}; expect UISelectStage/Pitcher {}",
           c.hitter, c.pitcher);
    }
}

TEST_F(StageChoice, PlayingOnOpensTheNextStageButStaysAfterTheLast) {
    StageManager& stages = *StageManager::instance;
    const auto path = GUIManager::instance->GetGameUI<UISelectStage>();
    const int last = stages.stageInfoList[1].back()->LevelDesignMapID;
    // A next stage of 0 stands for none, which is the case after the last stage on the path.
    for (const auto& [played, next] : {std::pair(100, 101), std::pair(last, 0)}) {
        stages.selectedStage = played;
        Do("close UISelectLevel; open UISelectStage; close UISelectStage");
        stages.StartStage(played);
        Clear(played);
        // Asks the next opening of the path to move on by itself. The flag must be used up by that
        // opening, even when there is no further stage, or a later visit would move on again.
        path->moveNextLevel = true;
        // The popup is due between 3.4 and 3.7 s after opening, so it is looked for on both sides
        // of that moment.
        Do("open UISelectStage; wait 3.4");
        EXPECT_FALSE(IsOpen("UISelectLevel"));
        Do("wait 0.3");
        EXPECT_EQ(IsOpen("UISelectLevel"), next != 0);
        // After stage 100 the choice moves to 101; after the last stage it stays on the one
        // played.
        EXPECT_EQ(stages.selectedStage, next ? next : played);
        EXPECT_FALSE(path->moveNextLevel);
    }
}

TEST_F(StageChoice, AStageOffThePathParksTheBusAtTheLastOnePlayed) {
    Clear(100);
    // Stage 101 is the second node. None of the stages below has a node on the path, so the bus
    // has to wait at this one.
    ClientDataSettings::SetLastPlayedStageID(101);
    for (const int stage : {StageID::kTutorial, StageID::kFirstEmergency, StageID::kFirstDungeon}) {
        StageManager::instance->selectedStage = stage;
        // There is no wait after the tap: the popup must be open at once because the bus already
        // stands at Stage2.
        Do("close UISelectLevel; open UISelectStage; tap UISelectStage/Stage2");
        EXPECT_TRUE(IsOpen("UISelectLevel")) << "there is no drive, from " << stage;
    }
}

TEST_F(StageChoice, ThePopupNamesTheLevelByTheKindOfStage) {
    StageManager::instance->ClearStage(101, 2, 1234);
    LevelDesignDataSettings& tables = *LevelDesignDataSettings::instance;
    const auto& waves = tables.DicInfiniteData[StageID::kFirstDungeon].WaveDesignDataList;
    ClientDataSettings::SetCurrentDungeonID(StageID::kFirstDungeon);
    // One wave is completed, so the popup has to offer the second, which is waves[1] and reads as
    // "wave 2".
    ClientDataSettings::SetCurrentDungeonWave(1);
    // The wave's own missions are shown, not the level's.
    auto& waveMissions = tables.DicLevelDesignData[waves[1].WaveMapID].MissionDesignList;
    // Adds a copy of the first mission, so the wave's count grows by one while the level's own
    // list is left alone. The list must not be empty here.
    waveMissions.push_back(waveMissions.front());
    // The counts are taken when the cases are built, so the extra mission has to be added before
    // that.
    const auto missionsOf = [&](int stage) { return tables.DicLevelDesignData[stage].MissionDesignList.size(); };
    const struct {
        int stage;
        std::string level, picture;
        int stars;
        size_t missions;
    } cases[] = {
        {101, "2", "level_text", 2, missionsOf(101)},
        {StageID::kFirstEmergency, "0", "level_text", 0, missionsOf(StageID::kFirstEmergency)},
        {StageID::kFirstDungeon, fmt::format("wave 2/{}", waves.size()), "level_b1", 0, missionsOf(waves[1].WaveMapID)},
    };
    const auto popup = GUIManager::instance->GetGameUI("UISelectLevel");
    for (const auto& c : cases) {
        StageManager::instance->selectedStage = c.stage;
        Do("close UISelectLevel; open UISelectLevel; wait 0.3; expect UISelectLevel/LevelLabel \"{}\"", c.level);
        Do("expect UISelectLevel/LevelSprite {}", c.picture);
        // The result of each star's check is compared with what is due: with two stars, Star1 and
        // Star2 must match and Star3 must not.
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(Execute(fmt::format("expect UISelectLevel/Star{} icon_star", star)).ok, star <= c.stars)
                << c.stage;
        // The popup has three rows, and only as many as there are missions may show; one mission
        // leaves rows 2 and 3 hidden.
        for (size_t row = 1; row <= 3; ++row)
            EXPECT_EQ(popup->GetPart("StageMissionBackSprite", static_cast<int>(row))->IsActive(), row <= c.missions)
                << c.stage;
    }
}

TEST_F(StageChoice, MissionGoalsReadByTheirKind) {
    // The goals are changed before the popup opens. 75 s reads as 1m 15s, 45 s drops the minutes,
    // and a kill goal shows the count so far, 0 of 6.
    LevelDesignDataSettings::instance->DicLevelDesignData[100].MissionDesignList = {
        {MissionKind::Kill, "", 6}, {MissionKind::Time, "", 75}, {MissionKind::Time, "", 45}};
    OpenFirstStage();
    const auto popup = GUIManager::instance->GetGameUI("UISelectLevel");
    int row = 0;
    for (const char* goal : {"0/6", "[FFEA3E]1m 15s[-]", "[FFEA3E]45s[-]"})
        EXPECT_EQ(popup->GetLabel("StageMissionLabel", ++row)->Text(), goal);
}

TEST_F(StageChoice, ABallSitsInOneSlotAndIsSavedOnlyByPlaying) {
    BaseballDataSettings::instance->DicBaseballData["BaseballIce"].SetOwned();
    // With three slots the fourth is locked, while the first keeps the default ball, so only slots
    // 2 and 3 can be changed.
    ClientDataSettings::instance->PlayerSlotCount = 3;
    OpenFirstStage();
    Do("tap UISelectLevel/Slot1; tap UISelectLevel/Slot4; wait 0.3");
    EXPECT_FALSE(Execute("tap UISelectLevel/BaseballIce").ok) << "neither slot opens the drawer";

    // The default ball already sits in slot 1, so tapping it must leave the ice ball in slot 2.
    Do("tap UISelectLevel/Slot2; wait 0.3; tap UISelectLevel/BaseballIce; tap UISelectLevel/BaseballDefault");
    EXPECT_EQ(BallIn(2), "BaseballIce");
    // Choosing the same ball for slot 3 moves it there and empties slot 2.
    Do("tap UISelectLevel/Slot3; tap UISelectLevel/BaseballIce");
    EXPECT_EQ(BallIn(2), "");
    EXPECT_EQ(BallIn(3), "BaseballIce");
    // A tap on the ball that the chosen slot already holds takes it out.
    Do("tap UISelectLevel/BaseballIce");
    EXPECT_EQ(BallIn(3), "");

    // The ball is put back, but the saved slot stays empty until Play is tapped.
    Do("tap UISelectLevel/BaseballIce");
    EXPECT_EQ(ClientDataSettings::BaseBallSlot(3), "");
    Do("tap UISelectLevel/Play");
    EXPECT_EQ(ClientDataSettings::BaseBallSlot(3), "BaseballIce");
    EXPECT_EQ(BallIn(1), "BaseballDefault");
}

TEST_F(StageChoice, ABallNotOwnedOffersTheShop) {
    ClientDataSettings::instance->PlayerSlotCount = 2;
    OpenFirstStage();
    Do("tap UISelectLevel/Slot2; wait 0.3; tap UISelectLevel/BaseballFire; wait 1");
    Do("tap UIMessagePopup/MessageYesSprite; wait 1");
    const auto shop = GUIManager::instance->GetGameUI<UIMainShop>();
    EXPECT_TRUE(shop->IsActive());
    EXPECT_EQ(shop->CurrentShopType(), UIShopType::BaseballShop);
    // The shop's position counts from 0 and ShopIndex from 1, so an index of 3 would be position
    // 2.
    EXPECT_EQ(shop->CurrentBaseballPos(),
              BaseballDataSettings::instance->DicBaseballData["BaseballFire"].ShopIndex - 1);
    EXPECT_FALSE(IsOpen("UISelectLevel"));
    EXPECT_FALSE(IsOpen("UISelectStage"));
}

TEST_F(StageChoice, TheSearchForAnOpponentLastsUntilThePlayerLeaves) {
    // Counts the dots by the length left after the fixed words, so "searching for opponent.."
    // gives 2. An empty label gives -1, which tells a line not yet shown from one without dots.
    const auto dots = [] {
        const std::string line = GUIManager::instance->GetGameUI("UIMainPvp")->GetLabel("LoadingLabel")->Text();
        return line.empty() ? -1 : static_cast<int>(line.size() - std::string_view("searching for opponent").size());
    };
    // Once the bolts have met, a dot more every 0.15 s, round from one to three; a second opening starts afresh.
    for (const float firstLook : {0.68f, 0.2f}) {
        Do("open UIMainPvp; wait {}", firstLook);
        EXPECT_EQ(dots(), -1);
        // Brings both rounds to 0.82 s after opening, whatever the first look was, so the same
        // sequence is due in each. The second round must start at one dot again and not go on from
        // the first.
        Wait(0.82f - firstLook);
        for (const int expected : {1, 2, 3, 1, 2}) {
            EXPECT_EQ(dots(), expected) << firstLook;
            Wait(0.15f);
        }
        Do("close UIMainPvp");
    }
    // After 20 s the search must still be running, as nothing but leaving ends it.
    Do("open UIMainPvp; wait 20");
    EXPECT_GT(dots(), 0);
    Do("tap UIMainPvp/Back");
    EXPECT_FALSE(IsOpen("UIMainPvp"));
}

}  // namespace
