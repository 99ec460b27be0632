/*
 * Plays whole runs and checks what a pause, a quit, a loss or a win leaves behind in the run and
 * in the stage progress. Input goes in as scripted taps and keys, while wins are raised directly
 * as game events on MainRoot, so no stage has to be fought to its end. The managers and the
 * progress are shared, so a test that starts a second run sees whatever the first one failed to
 * reset. Stages are left through the lobby before the next one is entered.
 */
#include "data/tables/baseball_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/scene/scene.h"
#include "stagerun/camera_manager.h"
#include "stagerun/stage_manager.h"
#include "support/batting_test.h"

namespace {

class RunTest : public QuietStageTest {
protected:
    using enum StageClearType;

    static GamePlaySystem& Run() { return *GamePlaySystem::instance; }
    static StageClearType State(int stage) { return ClientDataSettings::GetStageProgress(stage).ClearType; }
    static void Succeed() { MainRoot::instance->OnActiveMainGameEventChanged(GameReason::Success); }

    void Pause() { Do("tap UIMainGame/PauseButton; until UIMainMenu/PlayButton 3"); }
    // The game reason is cleared before the scene changes, and the wait gives the lobby a second
    // to settle, so that another stage can be entered straight afterwards.
    void Leave() {
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::None);
        MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
        Wait(1);
    }
    void Win(int stage) {
        Enter(stage);
        Succeed();
        Leave();
    }

    /// Everything that moves in a run.
    std::string Snapshot() {
        // There may be no batter at the moment of a pause, and then 0 takes the place of his
        // position. The two clocks are part of the text so that time running on behind a still
        // picture is noticed too.
        const auto batter = PlayerManager::instance->currentPlayerObject;
        return Do("dump camera balls zombies health") + fmt::format("{} {} {}", Run().PlayGameSecond(),
                                                                    Run().StartDealyGameSec(),
                                                                    batter ? batter->Position().x : 0);
    }

    // Needs a run that has started and shows its pitch button. It first compares the resting
    // values and then plays one pitch and swing, because a leftover from an earlier run may show
    // only in play. A failed ASSERT leaves just this helper, and the calling test goes on.
    void ExpectAFreshRun() {
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_EQ(BatterHealth(), PlayerManager::instance->GetPlayerMaxHealth());
        EXPECT_EQ(Player().ResultScore, 0);
        EXPECT_NEAR(Camera::Main()->Position().x, CameraX(), 0.05f);
        EXPECT_NEAR(Camera::Main()->size, 18, 0.05f);
        EXPECT_FALSE(Run().failedComponent->IsEnabled());
        // A second guideline would be one that an earlier run left in the scene.
        EXPECT_EQ(Scene::Get().FindComponents<GuidelineComponent>().size(), 1u);

        // A reference to the live list, so the waits below see the ball as soon as it is pitched.
        const auto& balls = BaseballManager::instance->ActiveBaseballList();
        Do("tap UIMainGame/Button1");
        ASSERT_TRUE(WaitUntil([&] { return !balls.empty() && balls[0]->Position().y < 0.5f; }, 3));
        // Would fail if a SIZEUP from the run before were still at work.
        EXPECT_FALSE(balls[0]->IsBigBall());
        Do("key space");
        // The wait also ends when the list empties, which keeps the lambda from reading a ball
        // that is gone. The check after it then tells a lost ball from one that was batted away.
        EXPECT_TRUE(WaitUntil([&] { return balls.empty() || balls[0]->Position().x > CameraX() - 10; }, 2));
        EXPECT_FALSE(balls.empty());
    }
};

TEST_F(RunTest, APauseAtAnyMomentHoldsEverythingAndTheRunGoesOn) {
    Do("stage 100; until UIMainGame/PauseButton");
    for (int pauses = 0; Run().PlayGameSecond() < 6; ++pauses) {
        // Ends the test if the play clock stands still. Six seconds in 80 rounds need only 0.075
        // seconds of play per round, and each round waits 0.2 after its resume.
        ASSERT_LT(pauses, 80);
        Pause();
        const std::string before = Snapshot();
        Wait(1.5f);
        ASSERT_EQ(Snapshot(), before) << pauses;
        // The keys keep the game busy between two pauses, so that later pauses also catch it in
        // the middle of play.
        Do("tap UIMainMenu/PlayButton; until UIMainGame/PauseButton 3; key 1; wait 0.2; key space");
    }
    EXPECT_NEAR(Camera::Main()->size, 18, 0.05f);
    EXPECT_TRUE(MonsterManager::instance->preCreateMonsterList.front().Created);
    // The monsters keep a clock of their own. If either clock counted the paused time, the two
    // would drift apart by 1.5 seconds with each pause.
    EXPECT_NEAR(MonsterManager::instance->realGameTime, Run().PlayGameSecond(), 0.1f);
}

TEST_F(RunTest, AResumeBeforeTheStartWaitsAgainAndThePauseOnlyHoldsTheWait) {
    const auto quit = [this] {
        Pause();
        Do("tap UIMainMenu/QuitButton; until UIMainLobby; wait 1");
    };
    // How long the arrival and the pet's start dance take when nobody pauses.
    Do("stage 100; until UIMainGame/PauseButton");
    // Unscaled time is used here and below, so that a changed time scale can't hide a late start.
    double start = Clock::UnscaledTime();
    Do("until StartGame 10");
    const double unpaused = Clock::UnscaledTime() - start;
    quit();

    for (const float before : {0.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(before);
        Do("stage 100; until UIMainGame/PauseButton");
        start = Clock::UnscaledTime();
        Wait(before);
        const double pausedAt = Clock::UnscaledTime();
        Pause();
        Wait(2);
        EXPECT_EQ(MainRoot::CurrentGame(), GameReason::PauseGame);
        Do("tap UIMainMenu/PlayButton");
        // Resuming must lead back to the wait and not straight into the game.
        EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartWait);
        EXPECT_FALSE(IsOpen("UIMainMenu"));
        const double resumedAt = Clock::UnscaledTime();
        Do("until StartGame 10");
        // Adds the wait before the pause to the wait after the resume and leaves out the pause
        // itself. If an undisturbed start took 5 seconds and the pause came after 1.5, then 3.5
        // would have to remain.
        EXPECT_NEAR((pausedAt - start) + (Clock::UnscaledTime() - resumedAt), unpaused, 0.1)
            << "the start came early or late";
        EXPECT_EQ(MainRoot::CurrentScene(), SceneReason::MainGameScene);
        ExpectAFreshRun();
        quit();
    }
}

TEST_F(RunTest, AWaveIsPlayedThreeAndAHalfSecondsAfterItsCallAndAPauseOnlyHoldsThatCount) {
    Do("stage {}; until StartWave", StageID::kFirstDungeon);
    Wait(2);
    // The tutorial pauses so, while the count hides the pause button; the call that the resume repeats starts
    // nothing again.
    MainRoot& root = *MainRoot::instance;
    root.OnActiveMainGameEventChanged(GameReason::PauseGame);
    Wait(2);
    // The reason before the pause was StartWave, so this raises StartWave a second time, as a
    // resume does.
    root.OnActiveMainGameEventChanged(root.PrevMainGameEventReason);
    // Unpaused time is now 2 + 1.3 = 3.3 seconds, just short of 3.5, and the next wait brings it
    // to 3.7. Had the pause counted, the wave would have begun long before.
    Wait(1.3f);
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartWave);
    Wait(0.4f);
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
    EXPECT_EQ(MainRoot::CurrentScene(), SceneReason::MainGameScene);
    EXPECT_FLOAT_EQ(Run().CreateBallPosition().x, Run().GuideComponent->Position().x - 1);
}

TEST_F(RunTest, QuittingAtAnyMomentLeavesTheNextRunSound) {
    // Empty in the first round, where the count is compared with itself. From then on each quit
    // must leave as many physics bodies as the one before, so a body left behind by a run shows
    // up.
    std::optional<size_t> bodies;
    for (const float seconds : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 12.0f}) {
        SCOPED_TRACE(seconds);
        Do("stage 101; until UIMainGame/PauseButton; wait {}", seconds);
        // Quitting under a running buff is the harder case, but a buff is set only once the game
        // has started, which the shorter waits may not reach.
        if (MainRoot::CurrentGame() == GameReason::StartGame) Run().SetBuffSkill(GamePlaySystem::BuffType::SIZEUP);
        Do("key 1; wait 0.1");
        Pause();
        Do("tap UIMainMenu/QuitButton; until UIMainLobby; wait 1");
        EXPECT_TRUE(Physics::IsStepping());
        EXPECT_EQ(Physics::BodyCount(), bodies.value_or(Physics::BodyCount()));
        bodies = Physics::BodyCount();

        Do("stage 100; until StartGame; until UIMainGame/Button1");
        ExpectAFreshRun();
        Pause();
        Do("tap UIMainMenu/QuitButton; until UIMainLobby; wait 1");
    }
}

TEST_F(RunTest, ALostStageFadesToGreyAndOpensNothing) {
    Enter();
    Run().SetBuffSkill(GamePlaySystem::BuffType::SIZEUP);
    PlayerManager::instance->OnFinalAttackEvent();
    Wait(1);
    // Half strength after one second puts the fade at about two seconds in all, and the result
    // window is expected only after that.
    EXPECT_NEAR(Run().failedComponent->strength, 0.5f, 0.02f);
    EXPECT_FALSE(IsOpen("UIResult"));
    Wait(1.1f);
    EXPECT_TRUE(IsOpen("UIResult"));
    // Losing stage 100 must not open the one after it.
    EXPECT_EQ(State(101), NotClear);

    Do("until UIResult/FailedQuitButton; wait 1; tap UIResult/FailedQuitButton; until UIMainLobby; wait 1");
    Do("stage 100; until StartGame");
    ExpectAFreshRun();
}

TEST_F(RunTest, HealthAndTimeMakeTheBonusAndASlowWinTakesNoExperience) {
    Enter();
    PlayerManager::instance->OnBaseballHitEvent(BatterHealth() / 2);
    // The play time is written directly, which puts the win 10 seconds inside the limit without
    // waiting for it.
    Run().playGameSec = StageManager::CurrentDesign().BonusTimeLimit - 10;
    Succeed();
    // Both scores in this test fit a bonus of 1000 for full health and 25 for each second left.
    // Half health and 10 seconds give 500 + 250 = 750, while full health and 100 seconds too many
    // give 1000 - 2500 = -1500.
    EXPECT_EQ(Player().ResultScore, 750);
    EXPECT_EQ(PlayerManager::instance->GetPlayerExp(), 750);
    Leave();

    Enter();
    Run().playGameSec = StageManager::CurrentDesign().BonusTimeLimit + 100;
    Succeed();
    EXPECT_EQ(Player().ResultScore, -1500);
    // The negative score is shown as the result, but it lowers neither the experience nor the high
    // score.
    EXPECT_EQ(PlayerManager::instance->GetPlayerExp(), 750);
    EXPECT_EQ(ClientDataSettings::GetStageProgress(100).HighScore, 750);
}

TEST_F(RunTest, PlayLeadsNoFurtherThanTheLastLevelButOne) {
    Enter();
    // Far more than any level needs, so that only the upper limit can stop the climb.
    Player().ResultScore = 10'000'000;
    Succeed();
    const PlayerData& batter = PlayerDataSettings::CurrentPlayer();
    const int top = static_cast<int>(batter.DicSkillParameters.size()) - 1;
    EXPECT_EQ(batter.CurrentLevel(), top);
    // The surplus is dropped, and the experience rests at the amount that NeedExp gives for the
    // level below the top.
    EXPECT_EQ(batter.CurrentExp(), batter.NeedExp(top - 1));
}

TEST_F(RunTest, AClearOpensTheNextStageAlsoAfterAReplayAndARelaunch) {
    Win(100);
    EXPECT_EQ(State(100), Clear);
    EXPECT_EQ(State(101), Try);
    Win(101);
    Win(100);
    // Replaying stage 100 must not move the last cleared stage back from 101.
    EXPECT_EQ(ClientDataSettings::LastClearedStageID(), 101);

    // The stage last played is one that was given up.
    Enter(102);
    Leave();
    Do("relaunch; until MainLobbyScene");
    // After the relaunch the given-up stage is still open to try, and having been played last does
    // not count as a clear.
    EXPECT_EQ(State(102), Try);
    EXPECT_EQ(State(103), NotClear);
    Win(102);
    EXPECT_EQ(State(103), Try);
    EXPECT_EQ(ClientDataSettings::TopClearedStageID(), 102);
}

TEST_F(RunTest, ThePlayerWhoClearedTheLastStageIsSentBackToAStageHeSkipped) {
    StageManager& stages = *StageManager::instance;
    // Everything in this list is marked clear first, and then 103 and 105 are taken back to make
    // one gap and one stage at the end.
    for (const StageInformation* stage : stages.stageInfoList[1]) stage->Progress().ClearType = Clear;
    ClientDataSettings::GetStageProgress(103).ClearType = NotClear;
    ClientDataSettings::GetStageProgress(105).ClearType = NotClear;

    // The stage being tried is kept while it is still open, though an earlier one is not.
    ClientDataSettings::SetLastPlayedStageID(104);
    ClientDataSettings::GetStageProgress(105).SetClearType(Try);
    // Must leave 103 alone, because 105 is still open to try.
    stages.FindTryStage();
    EXPECT_EQ(State(103), NotClear);

    // With nothing after the last stage, the gap becomes the stage to try, and clearing it counts as progress.
    Win(105);
    EXPECT_EQ(State(103), Try);
    EXPECT_EQ(StageManager::TryProgressStageID, 103);
    EXPECT_EQ(stages.TryStageInfo()->LevelDesignMapID, 103);
    Win(103);
    // 103 is lower than stages cleared before it, but it had not been cleared itself, so unlike a
    // replay it becomes the last cleared stage.
    EXPECT_EQ(ClientDataSettings::LastClearedStageID(), 103);
    EXPECT_EQ(ClientDataSettings::LastPlayedStageID(), 103);
}

TEST_F(RunTest, TheTwentyThirdStageGivesEveryShopBallAndAnEmergencyClearEndsItsHour) {
    std::vector<const BaseballData*> locked;
    for (const auto& [type, ball] : BaseballDataSettings::instance->DicBaseballData) {
        if (ball.ShopIndex > 0 && ball.Owned() != 1) locked.push_back(&ball);
    }
    // With nothing locked, the counts below would agree without proving anything.
    ASSERT_FALSE(locked.empty());
    const auto unlocked = [&] {
        return std::ranges::count_if(locked, [](const BaseballData* ball) { return ball->Owned() == 1; });
    };
    StageManager& stages = *StageManager::instance;
    for (const StageInformation* stage : stages.stageInfoList[1]) {
        // Clears what lies before stage 22, so that 22 and 23 can be won in their order.
        if (stage->Design().StageIndex < 22) stage->Progress().ClearType = Clear;
    }

    Win(stages.GetStageInfo(1, 22)->LevelDesignMapID);
    // The stage just before the reward must give nothing yet.
    EXPECT_EQ(unlocked(), 0);
    Win(stages.GetStageInfo(1, 23)->LevelDesignMapID);
    EXPECT_EQ(unlocked(), std::ssize(locked));
    for (const BaseballData* ball : locked) EXPECT_TRUE(ball->Newball) << ball->BallName;

    Enter(2000);
    // A left time of "0" means that no hour is running, so entering the stage has to start one.
    EXPECT_NE(ClientDataSettings::EmergencyLeftTime(), "0");
    Succeed();
    EXPECT_EQ(ClientDataSettings::EmergencyLeftTime(), "0");
}

TEST_F(RunTest, ADungeonOpensTheNextAndLeavesTheStoryAlone) {
    Win(100);
    Win(20000);
    EXPECT_EQ(State(20001), Try);
    EXPECT_EQ(State(20002), NotClear);
    EXPECT_EQ(ClientDataSettings::TotalDungeonClear(), 1);
    // Still the stage that winning 100 opened, whatever was won in the dungeon since.
    EXPECT_EQ(StageManager::instance->TryStageInfo()->LevelDesignMapID, 101);

    Enter(2000);
    // Wave play must not carry over from the dungeon won before.
    EXPECT_FALSE(Run().GetWaveMode());
}

TEST_F(RunTest, TheCloseUpDipsTimeAndStaysBelowTheTopOfTheScenery) {
    Enter();
    CameraManager& camera = *CameraManager::instance;
    camera.SetCamera({10, 40, 0}, 9, 1);
    camera.SetSlowMotion(0.4f, 0.1f);
    Wait(0.4f);
    EXPECT_NEAR(Clock::TimeScale(), 0.1f, 0.05f);
    Wait(0.7f);
    EXPECT_GT(Clock::TimeScale(), 0.95f);
    // The height asked for was 40, but the camera stops at 11.5, while x reaches the full 10.
    EXPECT_EQ(Vec2(Camera::Main()->Position()), Vec2(10, 11.5f));
    camera.ReleaseCamera();
    // Checked without a wait, since releasing the camera must restore the time scale at once and
    // exactly.
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
