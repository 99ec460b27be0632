/*
 * Ends runs with chosen earnings and checks the results screen that follows: the count-up,
 * bonuses, level gains, chests, stars and the buttons that lead away. Finish starts a stage,
 * writes the earnings into the shared run data, raises the outcome and waits for the screen, and
 * Press then waits for a button before tapping it. The tables and the team's progress live in
 * singletons, so a level gained in one round of a loop carries over into the next. Tests that loop
 * therefore read their starting values afresh each round and leave the results screen before
 * starting another stage.
 */
#include <fmt/format.h>

#include <cmath>

#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "presentation/ui/gui_manager.h"
#include "stagerun/stage_manager.h"
#include "support/game_test.h"

namespace {

class Result : public GameTest {
protected:
    // The tutorial number is set before the relaunch, so that the game starts up with it.
    Result() { Do("set TutorialNumber -1; relaunch; until MainLobbyScene"); }

    static bool IsOpen(std::string_view screen) { return GUIManager::instance->IsOpen(screen); }
    static ClientDataSettings& Run() { return *ClientDataSettings::instance; }
    static std::string Text(std::string_view label) {
        return GUIManager::instance->GetGameUI("UIResult")->GetLabel(label)->Text();
    }

    // The earnings are written after StartGame and before the outcome is raised, so they belong to
    // this run and are there when it is settled. Gold is added rather than set, so the 345
    // expected on the screen also relies on the run having earned none by itself.
    void Finish(GameReason outcome, std::vector<int> chests = {}, int stage = 100) {
        Do("stage {}; until StartGame", stage);
        Run().EarnBoxList = std::move(chests);
        Run().AddGold(345);
        Run().EarnBrain = 2;
        Run().ResultScore = 5000;
        MainRoot::instance->OnActiveMainGameEventChanged(outcome);
        Do("until UIResult");
    }
    // The half second before the tap lets a button that has just appeared settle, and the one
    // after it lets the tap take effect.
    void Press(std::string_view button) { Do("until UIResult/{0}; wait 0.5; tap UIResult/{0}; wait 0.5", button); }
};

TEST_F(Result, TheShowEndsOnTheRunsTotalsWhetherOrNotItIsSkipped) {
    for (const bool skip : {false, true}) {
        // Read before the run ends, because the win raises the level.
        const int level = PlayerDataSettings::CurrentPlayer().CurrentLevel();
        Finish(GameReason::Success);
        // Skipping is a tap on the screen after four seconds, and the buttons must then be there
        // within half a second. Watching waits for them to come by themselves.
        Do("{}",
           skip ? "wait 4; tap 640 200; until UIResult/SuccessPlayButton 0.5" : "until UIResult/SuccessPlayButton");
        // Compared with the run's score and not with 5000, since health and time bonuses are added
        // to it after Finish has set it.
        EXPECT_EQ(Text("Score"), std::to_string(Run().ResultScore));
        EXPECT_EQ(Text("Gold"), "345");
        EXPECT_EQ(Text("Brain"), "2");
        EXPECT_GT(PlayerDataSettings::CurrentPlayer().CurrentLevel(), level);
        EXPECT_EQ(Text("HitterLevel"), std::to_string(PlayerDataSettings::CurrentPlayer().CurrentLevel()));
        Press("SuccessQuitButton");
    }
}

TEST_F(Result, TheScoreCountsTheRunsOwnPointsAndThenWhatHealthAndTimeAddOrTakeAway) {
    // A run longer than the stage's time limit loses points at the end, and the screen shows that step.
    LevelDesignDataSettings::instance->DicLevelDesignData[100].BonusTimeLimit = 1;
    Do("stage 100; until StartGame; wait 3");
    // This stands for the points of the run alone; raising the outcome adds the bonuses. With a
    // time bonus of -40, for example, the total would be 5000 + 1000 - 40 = 5960.
    Run().ResultScore = 5000;
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::Success);
    Do("until UIResult");
    // The label expected below prints the time bonus with no sign of its own, so it is right only
    // for a negative number.
    ASSERT_LT(Run().ResultTimeBonus, 0);
    EXPECT_EQ(Run().ResultHealthBonus, 1000);
    EXPECT_EQ(Run().ResultScore, 5000 + Run().ResultHealthBonus + Run().ResultTimeBonus);
    GameUIBase& screen = *GUIManager::instance->GetGameUI("UIResult");
    ASSERT_TRUE(WaitUntil([] { return Text("Score") == "5000"; }, 10)) << "the run's own points first";
    // The bonus line must still be hidden when the count reaches 5000 and must appear within a
    // tenth of a second, which fixes the order of the two steps.
    EXPECT_FALSE(screen.GetPart("Bonus")->IsActiveSelf());
    EXPECT_TRUE(WaitUntil([&] { return screen.GetPart("Bonus")->IsActiveSelf(); }, 0.1f)) << "and then the bonus";
    EXPECT_EQ(Text("Bonus"), fmt::format("HEALTH [8cf05a]+1000[-]   TIME [ff6b5e]{}[-]", Run().ResultTimeBonus));
    Do("until UIResult/SuccessPlayButton");
    EXPECT_EQ(Text("Score"), std::to_string(Run().ResultScore));
    EXPECT_FALSE(screen.GetPart("StageName")->IsActiveSelf()) << "the stars stand there";
}

TEST_F(Result, EachMemberShowsWhatItsNewLevelGainedAndHowFarIntoTheLevelItIs) {
    // The value at the new level, and in green what the level-up added to it.
    const auto stat = [](std::string_view pattern, int value, int before) {
        const std::string shown = fmt::format(fmt::runtime(pattern), value);
        return value > before ? fmt::format("{} ([00FF00]▲{}[-])", shown, value - before) : shown;
    };
    // NeedExp is cumulative, so the progress is what lies above the previous threshold. With
    // thresholds of 100 and 250, a member of level 2 with 180 experience shows (80/150). At the
    // last level there is no next threshold, so the last step is shown as full, for example
    // (150/150).
    const auto progress = [](const TeamMemberData& member) {
        const int level = member.CurrentLevel();
        const int step = member.IsLevelMax(level) ? level - 1 : level;
        const int needed = member.NeedExp(step) - member.NeedExp(step - 1);
        const int gained = member.IsLevelMax(level) ? needed : member.CurrentExp() - member.NeedExp(step - 1);
        return fmt::format("({}/{})", gained, needed);
    };
    const auto damage = [](const SKillParameters& level) { return static_cast<int>(std::floor(level.BatDamage)); };
    // The ratio becomes a whole percentage, rounded down: 0.125 shows as 12.
    const auto cooldown = [](const SKillParameters& level) {
        return static_cast<int>(std::floor(level.BallCooldownReduceRatio * 100));
    };
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        const PlayerData& hitter = PlayerDataSettings::CurrentPlayer();
        const PetData& pitcher = PetDataSettings::CurrentPet();
        // Copied before the run ends, so that the old level's figures are still at hand once the
        // members have levelled up.
        const SKillParameters hitterBefore = hitter.CurrentParameters();
        const SKillParameters pitcherBefore = pitcher.CurrentParameters();
        const int hitterLevel = hitter.CurrentLevel();
        Finish(GameReason::Success);
        Do("{}",
           skip ? "wait 4; tap 640 200; until UIResult/SuccessPlayButton 0.5" : "until UIResult/SuccessPlayButton");
        // Without a new level there would be no gain to show, and the comparisons below would
        // prove little.
        ASSERT_GT(hitter.CurrentLevel(), hitterLevel);
        const SKillParameters& hitterNow = hitter.CurrentParameters();
        const SKillParameters& pitcherNow = pitcher.CurrentParameters();
        EXPECT_EQ(Text("HitterHPLabel"), stat("{}", hitterNow.Health, hitterBefore.Health));
        EXPECT_EQ(Text("HitterPowerLabel"), stat("{}", damage(hitterNow), damage(hitterBefore)));
        EXPECT_EQ(Text("PitcherCooldownLabel"), stat("-{}%", cooldown(pitcherNow), cooldown(pitcherBefore)));
        EXPECT_EQ(Text("HitterExpLabel"), progress(hitter));
        EXPECT_EQ(Text("PitcherExpLabel"), progress(pitcher));
        EXPECT_EQ(Text("PitcherLevel"), std::to_string(pitcher.CurrentLevel()));
        Press("SuccessQuitButton");
    }
}

TEST_F(Result, EveryChestMustBeOpenedEvenOneEarnedLate) {
    Finish(GameReason::Success, {0, 1});
    // Added when the screen is already open, so the row must take in a third chest that was not
    // there when the run ended.
    Run().EarnBoxList.push_back(0);
    const Ref<Object> call = GUIManager::instance->GetGameUI("UIResult")->GetPart("Treasure")->FindChild("Label");
    // Opens the left and the middle chest of three and leaves the right one shut.
    Do("wait 6; tap 290 380; tap 640 380; wait 3");
    // Execute reports a refusal as a result, where Do would treat it as an error; here the refusal
    // is what is wanted.
    EXPECT_FALSE(Execute("tap UIResult/TreasureClaimButton").ok);
    EXPECT_TRUE(call->IsActiveSelf()) << "a chest is still shut";
    Do("tap 990 380");
    Press("TreasureClaimButton");
    EXPECT_FALSE(call->IsActiveSelf()) << "nothing is left to tap but the claim";
    Do("until UIResult/SuccessPlayButton");
    // Compared with the run's gold and not with 345, since an opened chest may have added some.
    EXPECT_EQ(Text("Gold"), std::to_string(Run().EarnGold));
}

TEST_F(Result, ChestsDropInARowOneAfterAnotherAndSparkleBeforeTheyMayBeOpened) {
    Finish(GameReason::Success, {0, 1, 0, 1});
    const Ref<Object> row = GUIManager::instance->GetGameUI("UIResult")->GetPart("Chests");
    ASSERT_EQ(row->ChildCount(), 4u);
    const auto part = [&](size_t chest, const char* name) { return row->Children()[chest]->Find(name); };
    const auto dropping = [&](size_t chest) { return part(chest, "Box")->IsActiveSelf(); };
    // The moment the first box appears is the zero point for all the timings below.
    ASSERT_TRUE(WaitUntil([&] { return dropping(0); }, 5));

    std::vector<float> xs;
    for (const auto& chest : row->Children()) xs.push_back(chest->LocalPosition().x);
    // Four chests stand 350 apart around the middle: 350 * (i - 1.5) gives -525 for the first and
    // 525 for the last.
    EXPECT_EQ(xs, (std::vector<float>{-525, -175, 175, 525}));
    EXPECT_FALSE(dropping(1)) << "each drops 0.15 s after the one before";
    const auto sparkles = [&] { return part(0, "Sparkle")->IsActiveSelf(); };
    const auto tappable = [&] { return part(0, "TapArea")->GetComponent<Widget>()->IsTouchable(); };
    EXPECT_FALSE(sparkles() || tappable());
    // At 0.12 s the first chest sparkles, but the second is not due before 0.15 s. The next wait
    // allows it until 0.17 s, and the last one allows the tap area until about 0.57 s.
    Wait(0.12f);
    EXPECT_TRUE(sparkles()) << "a tenth of a second into its drop";
    EXPECT_FALSE(dropping(1));
    EXPECT_TRUE(WaitUntil([&] { return dropping(1); }, 0.05f));
    EXPECT_FALSE(tappable());
    EXPECT_TRUE(WaitUntil(tappable, 0.4f)) << "half a second into its drop";
}

TEST_F(Result, TheCountUpBeginsShortlyAfterTheFirstClaimHoweverOftenItIsPressed) {
    Finish(GameReason::Success, {1});
    Do("wait 6; tap 640 380; until UIResult/TreasureClaimButton 3; wait 0.5; tap UIResult/TreasureClaimButton");
    const Ref<Object> chests = GUIManager::instance->GetGameUI("UIResult")->GetPart("Treasure");
    // The count-up has no flag to read here, so it is taken to begin when the chests are hidden.
    const auto counting = [&] { return !chests->IsActiveSelf(); };
    // The second press falls inside the wait. The count must begin within 0.15 s of it, which a
    // wait started over would miss, since the full wait is longer than 0.2 s.
    Wait(0.2f);
    Do("tap UIResult/TreasureClaimButton");
    EXPECT_FALSE(counting());
    EXPECT_TRUE(WaitUntil(counting, 0.15f)) << "a second press does not start the wait again";
}

TEST_F(Result, StarsComeOneAtATimeAndTheButtonsFollowTheLast) {
    for (const int stars : {0, 2}) {
        SCOPED_TRACE(stars);
        Do("stage 100; until StartGame");
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::Success);
        // Overrides the stars after the win has been settled and before the screen opens.
        Run().ResultStar = stars;
        Do("until UIResult");
        GameUIBase& screen = *GUIManager::instance->GetGameUI("UIResult");
        // With a number the part is looked up by name and number; without one the name is taken
        // whole, as with "Star2" in the loop below.
        const auto shown = [&](std::string_view part, int number = 0) {
            return (number > 0 ? screen.GetPart(part, number) : screen.GetPart(part))->IsActiveSelf();
        };
        EXPECT_EQ(shown("StarObject"), stars > 0);
        // Waits for whichever comes first, so that the two checks after it can tell which one it
        // was.
        ASSERT_TRUE(WaitUntil([&] { return shown("Star", 1) || shown("SuccessPlayButton"); }, 10));
        EXPECT_EQ(shown("Star", 1), stars > 0);
        EXPECT_EQ(shown("SuccessPlayButton"), stars == 0) << "the buttons follow the count-up when no star was won";
        // Each later star, and then the buttons, 0.4 s after the one before.
        for (const char* next : {"Star2", "SuccessPlayButton"}) {
            // With no stars the buttons are already there, and nothing is left to time.
            if (stars == 0) break;
            // Each step must still be hidden after 0.35 s and be shown by 0.45 s.
            Wait(0.35f);
            EXPECT_FALSE(shown(next)) << next;
            EXPECT_TRUE(WaitUntil([&] { return shown(next); }, 0.1f)) << next;
        }
        EXPECT_FALSE(shown("Star", 3));
        Press("SuccessQuitButton");
    }
}

TEST_F(Result, EachButtonLeadsToItsScreen) {
    // Only playing on after a win moves the selected stage, from 100 to 101; each other way out
    // keeps the stage that was played.
    const struct {
        GameReason outcome;
        const char* button;
        const char* screen;
        int selected;
    } ways[] = {{GameReason::Failed, "FailedQuitButton", "UIMainLobby", 100},
                {GameReason::Failed, "FailedShopButton", "UIMainShop", 100},
                {GameReason::Failed, "FailedRestartButton", "UISelectLevel", 100},
                {GameReason::Success, "SuccessQuitButton", "UIMainLobby", 100},
                {GameReason::Success, "SuccessShopButton", "UIMainShop", 100},
                {GameReason::Success, "SuccessRestartButton", "UISelectLevel", 100},
                {GameReason::Success, "SuccessPlayButton", "UISelectLevel", 101}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        Finish(way.outcome);
        Press(way.button);
        Do("until {} 5", way.screen);
        EXPECT_EQ(StageManager::instance->selectedStage, way.selected);
        EXPECT_TRUE(IsOpen("UIMainScene"));
        EXPECT_FALSE(IsOpen("UIResult") || IsOpen("UIMainGame"));
        // Brings every round back to the lobby, whichever screen its button opened.
        Do("close UISelectLevel; open UIMainLobby");
    }
}

TEST_F(Result, ARestartGrantsTheNewBallButPutsOffItsReveal) {
    BaseballData& ball = BaseballDataSettings::instance->DicBaseballData["BaseballFire"];
    // Makes a win on stage 100 the one that unlocks this ball.
    ball.UnlockStage = 100;
    Finish(GameReason::Success);
    Press("SuccessRestartButton");
    // The ball is already owned; only its showing is still to come.
    EXPECT_EQ(ball.Owned(), 1);
    EXPECT_FALSE(IsOpen("UIGetBall"));

    Do("close UISelectLevel; open UIMainLobby");
    // The reveal that was put off comes at the next return to the lobby, even though this run was
    // lost and earned no ball.
    Finish(GameReason::Failed);
    Press("FailedQuitButton");
    EXPECT_TRUE(IsOpen("UIGetBall"));
    EXPECT_TRUE(WaitUntil([] { return !IsOpen("UIGetBall"); }, 10));
}

TEST_F(Result, AWonEmergencyClosesItself) {
    Finish(GameReason::Success, {}, StageID::kFirstEmergency);
    // No button is pressed: the results screen has to give way to the popup by itself within five
    // seconds.
    Do("until UIEmergencyPopup 5");
    EXPECT_FALSE(IsOpen("UIResult"));
}

}  // namespace
