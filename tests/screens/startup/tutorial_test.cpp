/*
 * Plays the running game through its tutorial by taps, keys and bot batting, and checks where it
 * waits, what it blocks and what it leaves behind. PlayUntil is the player: it repeats Act until a
 * condition holds, PlayToTarget stops it at a step whose target shows, and Finish runs it to the
 * end and checks the outcome. Progress is read from the live screens and managers on each call and
 * not kept in the fixture, so the helpers still work after a relaunch. A launch stops at the start
 * menu, so Begin has to tap through it before the player loop can run.
 */
#include "data/state/client_data_settings.h"
#include "data/state/service_achievements.h"
#include "data/tables/baseball_data_settings.h"
#include "drive/widgets.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/graphics.h"
#include "engine/ui/label.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/treasure_box.h"
#include "screens/startup/ui_tutorial.h"
#include "services/services.h"
#include "stagerun/player_manager.h"
#include "stagerun/stage_manager.h"
#include "support/game_test.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

using Step = UITutorial::TutorialScene;
using enum UITutorial::TutorialScene;

// The inherited constructors let FirstLaunch pass options of its own, while tests on this fixture
// take whatever the base supplies.
class Tutorial : public GameTest {
protected:
    using GameTest::GameTest;

    static UITutorial& Screen() { return *GUIManager::instance->GetGameUI<UITutorial>(); }
    static Step Now() { return Screen().eTutorialScene; }
    static int Dead() { return MonsterManager::instance->GetDeadMonsterCount(""); }

    // Zombies already marked destroy can still be in the list; skipping them keeps one zombie from
    // getting two death events.
    static void KillAll() {
        for (const auto& zombie : MonsterManager::instance->LiveZombies()) {
            if (!zombie->destroy) zombie->RandomDeathEvent();
        }
    }

    void Begin() { Do("until UIStartMenu/StoryMode; tap UIStartMenu/StoryMode"); }

    /// The name of the step's target, while it shows.
    static std::string Target() {
        // Targets are recognised by their name prefix alone, so a widget that is no target must
        // not be given it. The first active one wins.
        for (const auto& [name, widget] : Screen().widgetList) {
            if (name.starts_with("TUTORIAL_") && widget->IsActive()) return name;
        }
        // Empty means that no step is asking for a tap; Act and PlayToTarget both branch on it.
        return {};
    }

    /// Taps what the screen asks for, or else bats if the game allows it.
    void Act() {
        // Execute reports a failed tap through ok, so a target that can't be tapped yet falls
        // through to the prompts below. A tap that lands ends the turn without a wait.
        if (!Target().empty() && Execute("tap UITutorial/" + Target()).ok) return;
        // Tried in this order, one tap to a turn; the pause afterwards gives the screen time to
        // react before the next turn looks at it.
        for (const char* prompt : {"UITutorial/TutorialExplain", "UITutorialCinema/SkipButton",
                                   "UIResult/TreasureClaimButton", "UIGacha/ClaimButton"}) {
            if (Execute(fmt::format("tap {}", prompt)).ok) return Wait(0.3f);
        }
        // Chests are found by type and tapped by position. This step doesn't end the turn, so time
        // still passes below even if no chest is there.
        for (const char* screen : {"UIResult", "UIGacha"}) {
            for (const auto& chest : GUIManager::instance->GetGameUI(screen)->GetComponentsInChildren<TreasureBox>()) {
                if (chest && chest->IsActive()) Tap(UIRoot::ToWindow(chest->Position()));
            }
        }
        // Batting needs both: the tutorial lets input through, and the game is in play and not
        // paused for a lesson.
        const bool free = !Screen().BlocksInput() && MainRoot::CurrentGame() == GameReason::StartGame;
        const bool standing = std::ranges::any_of(MonsterManager::instance->LiveZombies(),
                                                  [](ZombieController* zombie) { return !zombie->destroy; });
        // Do returns text, so the cast gives both arms the type void. The short wait matters:
        // without it an idle turn would pass no time, and the loop in PlayUntil would neither
        // advance the game nor near its limit.
        free&& standing ? void(Do("bot 30 3")) : Wait(0.2f);
    }

    // Runs meddle before each turn, so a test can disturb the tutorial while Act goes on solving
    // it.
    void PlayUntil(
        const std::function<bool()>& done, const std::function<void()>& meddle = [] {}) {
        // The limit is on unscaled time, so it runs out even if the game's own time is slowed or
        // stopped. The exception then ends the test instead of letting later checks run against
        // the wrong step.
        const double giveUp = Clock::UnscaledTime() + 900;
        while (!done()) {
            if (Clock::UnscaledTime() > giveUp) throw std::runtime_error(fmt::format("stuck in step {}", int(Now())));
            meddle();
            // Asked again because meddle itself may have brought about the end; another turn would
            // then play past the state that the test wants to see.
            if (!done()) Act();
        }
    }

    // The step alone isn't enough, since a step can be entered before its target shows, and
    // callers go on to tap or measure that target.
    void PlayToTarget(Step step) {
        PlayUntil([&] { return Now() == step && !Target().empty(); });
    }

    /// The pause menu as the HUD opens it outside the tutorial; it must still serve a running one.
    void OpenPauseMenu() {
        // The game state is set here directly, so the test that answers no can check that the
        // pause is still in force afterwards.
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
        GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainMenu);
        Do("until UIMainMenu/QuitButton 3");
    }
    static bool IsOpen(std::string_view screen) { return GUIManager::instance->IsOpen(screen); }

    void Finish(const std::function<void()>& meddle = [] {}) {
        // A negative stored number marks the tutorial as over; stopping it from the pause menu
        // stores -1 in the same way.
        PlayUntil([] { return ClientDataSettings::TutorialNumber() < 0; }, meddle);
        EXPECT_FALSE(UITutorial::Running());
        EXPECT_FALSE(GUIManager::instance->IsOpen(GUIPrefabName::UITutorialCinema));
        EXPECT_TRUE(BaseballDataSettings::instance->DicBaseballData["BaseballIce"].Owned());
        EXPECT_EQ(StageManager::instance->selectedStage, StageID::kFirstStory);
        // The last line may be cut short while it types, and its sound must not go on after the
        // screen has gone.
        EXPECT_EQ(std::ranges::count(SoundManager::instance->PlayingSounds(), "typewriter_hit"), 0);
    }
};

// Passes value-initialised DriverOptions for the one test that starts with the movies.
class FirstLaunch : public Tutorial {
protected:
    FirstLaunch() : Tutorial(DriverOptions{}) {}
};

TEST_F(FirstLaunch, LeadsThroughTheMoviesAndTheTutorialByTapsAloneAndNeverAgain) {
    Begin();
    PlayToTarget(TUTORIAL_RESULT);
    // Kills add up over the whole stage: 7 once the group at TUTORIAL_SUPPLY_EXPLAIN is dead, 13
    // after the one at TUTORIAL_LUMO_EXPLAIN, and 14 by the result.
    EXPECT_EQ(Dead(), 14);
    EXPECT_EQ(Screen().GetTutorialMissionCount(), 6);
    // Its result names it, where a stage's shows the stage's number and its stars.
    GameUIBase& result = *GUIManager::instance->GetGameUI("UIResult");
    EXPECT_TRUE(result.GetPart("TutorialTitle")->IsActiveSelf());
    EXPECT_FALSE(result.GetPart("Level")->IsActiveSelf());
    EXPECT_EQ(FindWidget("UIResult/StageName")->text, "First Pitch");
    Finish();

    // What the first run stored outlives the relaunch: the ball stays owned, and the same tap on
    // the story button now leads to the lobby without a tutorial.
    Relaunch();
    Begin();
    EXPECT_FALSE(UITutorial::Running());
    EXPECT_TRUE(BaseballDataSettings::instance->DicBaseballData["BaseballIce"].Owned());
    Do("until UIMainLobby/PlayButton");
}

TEST_F(Tutorial, EachTargetLiesOverItsControl) {
    // One run serves all the cases, so they stand in the order in which the tutorial reaches them.
    // A case out of order would wait for a step already passed until PlayUntil gives up.
    const struct {
        Step step;
        const char *screen, *control;
    } cases[] = {
        {TUTORIAL_LOBBY_PLAY, "UIMainLobby", "PlayButton"},
        {TUTORIAL_BALL, "UIMainGame", "Button1"},
        {TUTORIAL_SWING, "UIMainGame", "SwingButtonSprite"},
        {TUTORIAL_SIREN, "UIMainGame", "SpecialSkillButton"},
        {TUTORIAL_TNT, "UIMainGame", "ActiveSkill1"},
        {TUTORIAL_SUPPLY, "UIMainGame", "ActiveSkill2"},
        {TUTORIAL_LUMO, "UIMainGame", "ActiveSkill3"},
        {TUTORIAL_RESULT, "UIResult", "SuccessQuitButton"},
        {TUTORIAL_LOBBY, "UIMainLobby", "GachaButton"},
        {TUTORIAL_LUCKYSPIN, "UIGacha", "SpinButton"},
        {TUTORIAL_BACK, "UIGacha", "BackButton"},
    };
    Begin();
    for (const auto& c : cases) {
        PlayToTarget(c.step);
        // However long the player dawdles, the step waits.
        Wait(15);
        ASSERT_EQ(Now(), c.step);
        // On screens of other shapes too, where the controls keep to the edges and corners.
        for (const glm::ivec2& window : {glm::ivec2(1280, 720), glm::ivec2(2560, 1080), glm::ivec2(1024, 768)}) {
            // The shapes are about 1.78, 2.37 and 1.33 times as wide as high, so a target placed
            // by fixed coordinates would drift off its control in at least one of them.
            Graphics::Get().SetOffscreenSize(window);
            // Lets the screens lay themselves out for the new size before positions are read.
            Wait(0.1f);
            const Vec2 target = UIRoot::ToWindow(Screen().GetPart(Target())->Position());
            const Vec2 control =
                UIRoot::ToWindow(GUIManager::instance->GetGameUI(c.screen)->GetPart(c.control)->Position());
            EXPECT_LT(glm::distance(target, control), 2) << c.control << " at " << window.x << "x" << window.y;
        }
        // Play towards the next step goes on at 1280x720 and not at the last shape tried.
        Graphics::Get().SetOffscreenSize({1280, 720});
    }
}

TEST_F(Tutorial, AHandPointsAtTheSwingWhileZombiesStandAtTheBus) {
    Begin();
    PlayToTarget(TUTORIAL_SIREN);
    const auto hint = [] { return Screen().GetPart("BusHint")->IsActiveSelf(); };
    EXPECT_FALSE(hint());
    // A player who does nothing after the siren: the zombies walk up and wear the batter down to his last point.
    Do("tap UITutorial/TUTORIAL_SIREN");
    ASSERT_TRUE(WaitUntil(hint, 60));
    EXPECT_TRUE(WaitUntil([] { return PlayerManager::instance->GetPlayerHealth() == 1; }, 60));
    EXPECT_TRUE(hint());
    // From here the player bats again, which clears the zombies that the hint was for.
    PlayUntil([] { return Now() == TUTORIAL_SPAWN_BOX; });
    EXPECT_TRUE(WaitUntil([&] { return !hint(); }, 3)) << "gone with them";
}

TEST_F(Tutorial, ATapFinishesTheTypingAndOnlyALaterOneMovesOn) {
    using enum UITutorial::TutorialMessage;
    Begin();
    ASSERT_TRUE(WaitUntil([] { return Screen().eTutorialMessage == TUTORIAL_MESSAGE_LOBBY_2; }, 3));
    const auto typing = [] { return Screen().GetLabel("TutorialLabel")->GetComponent<Typewriter>()->IsTyping(); };
    // Long enough for the line to be under way, too short for it to be typed out, which the next
    // check makes sure of.
    Wait(0.3f);
    ASSERT_TRUE(typing());
    // Then once more within the second that follows a cut-short line, and once after it.
    const struct {
        // Each wait counts from the tap before. The first tap cuts the line short at 0 s, the
        // second comes at 0.5 s and is ignored, and the third comes at 1.1 s, past the guarding
        // second, and moves on to TUTORIAL_MESSAGE_LOBBY_3.
        float after;
        UITutorial::TutorialMessage next;
    } taps[] = {{0, TUTORIAL_MESSAGE_LOBBY_2}, {0.5f, TUTORIAL_MESSAGE_LOBBY_2}, {0.6f, TUTORIAL_MESSAGE_LOBBY_3}};
    for (const auto& tap : taps) {
        Wait(tap.after);
        Do("tap UITutorial/TutorialExplain");
        EXPECT_EQ(Screen().eTutorialMessage, tap.next) << tap.after;
        // Typing is ruled out only while the old line stands, since the next message starts typing
        // its own text.
        EXPECT_FALSE(typing() && tap.next == TUTORIAL_MESSAGE_LOBBY_2) << tap.after;
    }
}

TEST_F(Tutorial, ItsDelaysStandStillWhileAnotherScreenHoldsTheGame) {
    Begin();
    PlayUntil([] { return Now() == TUTORIAL_SIREN_EXPLAIN; });
    // Its lesson comes 10 s of play after the zombies are let out, of which the batting above took up to 3.
    const auto explaining = [] { return Screen().GetPart("TutorialExplain")->IsActive(); };
    ASSERT_FALSE(explaining());
    MainRoot& root = *MainRoot::instance;
    root.OnActiveMainGameEventChanged(GameReason::PauseGame);
    // Twice the whole delay, so a timer that ran on during the pause would have shown the lesson
    // by now.
    Wait(20);
    EXPECT_FALSE(explaining());
    // Goes back to the state from before the pause, not to a fixed one.
    root.OnActiveMainGameEventChanged(root.PrevMainGameEventReason);
    // With 0 to 3 s used up before the pause, this makes 6.5 to 9.5 s of play, still short of 10.
    // The 4 s allowed below bring it to between 10.5 and 13.5 s, so the lesson must come within
    // them.
    Wait(6.5f);
    EXPECT_FALSE(explaining());
    EXPECT_TRUE(WaitUntil(explaining, 4));
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::PauseGame) << "the lesson holds the game";
}

TEST_F(Tutorial, KeysWaitBehindTheBlocker) {
    Begin();
    PlayUntil([] { return MainRoot::CurrentGame() == GameReason::StartGame; });
    // Key 1 is the one that pitches at TUTORIAL_BALL; pressed as soon as the game starts, it must
    // leave the list of balls empty.
    Do("key 1; wait 1");
    EXPECT_NE(Do("dump balls").find("\"balls\":[]"), std::string::npos);
}

TEST_F(Tutorial, TheKeysPitchAndSwingWhereTheHandPoints) {
    Begin();
    PlayToTarget(TUTORIAL_BALL);
    // Neither the swing key nor another ball's key may pass for the pitch that this step asks for.
    Do("key space; key 2; wait 1");
    ASSERT_EQ(Target(), "TUTORIAL_BALL");
    Do("key 1; wait 0.2");
    ASSERT_EQ(Target(), "");
    PlayToTarget(TUTORIAL_SWING);
    // The key that was right a step earlier must now do nothing; only space completes the swing
    // and kills the first zombie.
    Do("key 1; wait 1");
    ASSERT_EQ(Target(), "TUTORIAL_SWING");
    Do("key space; wait 3");
    EXPECT_EQ(Dead(), 1);
    EXPECT_EQ(Now(), TUTORIAL_SPAWN_Z);
}

TEST_F(Tutorial, GoesOnWhenAGroupDiesBeforeItsLesson) {
    Begin();
    // The zombies die while the explanation is still pending. The step must hold for its lesson
    // instead of skipping ahead or getting stuck, and the second count includes the first group:
    // 7, then 13.
    for (const auto& [explanation, dead] : {std::pair{TUTORIAL_SUPPLY_EXPLAIN, 7}, {TUTORIAL_LUMO_EXPLAIN, 13}}) {
        PlayUntil([&] { return Now() == explanation; });
        KillAll();
        Wait(2);
        ASSERT_EQ(Dead(), dead);
        ASSERT_EQ(Now(), explanation);
    }
    // The brain zombie too, in the middle of its close-up.
    PlayUntil([] { return Now() == TUTORIAL_BRAIN; });
    Wait(10.5f);
    KillAll();
    Finish();
}

TEST_F(Tutorial, SurvivesMashedTapsAndKeys) {
    Begin();
    // A fixed seed makes a failing run repeatable.
    RandomStream random(7);
    Finish([&] {
        // Checked before each tap, since any of them may be the one that ends the tutorial.
        for (int i = 0; i < 6 && UITutorial::Running(); ++i) {
            // Scaled to the window, so the taps land all over it: 0.5 and 0.25 in a 1280x720
            // window give the point 640, 180.
            Tap(Vec2{random.Value(), random.Value()} * Vec2(Options().size));
            Do("key {}", random.Range(0, 2) ? "space" : "1");
        }
        // Only a draw of 0 goes on to the escape key, so the quit prompt breaks into some turns
        // and not into each one.
        if (random.Range(0, 10) > 0) return;
        Do("key escape; wait 1");
        // Execute and not Do, because the prompt may not have opened and a tap that misses is no
        // failure here.
        Execute("tap UIQuitPopup/MessageNoSprite");
        Wait(0.5f);
    });
}

TEST_F(Tutorial, StartsOverAfterAQuitEvenWithItsBrainsSpent) {
    // Quits early, at the result and near the end. Had a quit been stored as progress, the next
    // round would not reach its step again.
    for (const Step step : {TUTORIAL_SWING, TUTORIAL_RESULT, TUTORIAL_BACK}) {
        Begin();
        PlayToTarget(step);
        Relaunch();
    }
    // With the stored brains at zero the tutorial must still run to its end and give the ball that
    // Finish checks.
    Do("until UIStartMenu; set TotalBrain 0");
    Begin();
    Finish();
}

TEST_F(Tutorial, ThePauseMenuAsksBeforeStoppingItAndOnYesEndsItForGood) {
    // At a prompt, and in the brain zombie's close-up, whose lines run on timers.
    for (const auto& [step, after] : {std::pair{TUTORIAL_BALL, 0.0f}, {TUTORIAL_BRAIN, 10.5f}}) {
        SCOPED_TRACE(int(step));
        Begin();
        PlayUntil([&] { return Now() == step; });
        Wait(after);
        OpenPauseMenu();
        Do("tap UIMainMenu/QuitButton; until UIMessagePopup/MessageNoSprite 3");
        EXPECT_EQ(FindWidget("UIMessagePopup/MessageLabel")->text, "do you wanna stop tutorial?");
        // No must change nothing: the menu stays open, the game stays paused, and the step and its
        // stored number stand.
        Do("tap UIMessagePopup/MessageNoSprite; wait 1");
        EXPECT_TRUE(IsOpen("UIMainMenu"));
        EXPECT_EQ(MainRoot::CurrentGame(), GameReason::PauseGame);
        EXPECT_EQ(Now(), step);
        EXPECT_GE(ClientDataSettings::TutorialNumber(), 0);

        Do("tap UIMainMenu/QuitButton; until UIMessagePopup/MessageYesSprite 3; tap UIMessagePopup/MessageYesSprite");
        Do("until UIMainLobby/PlayButton 3");
        // A close-up still running on its timers would move the camera during the 15 s that
        // follow, so the two dumps have to match.
        const std::string camera = Do("dump camera");
        Wait(15);
        EXPECT_EQ(Do("dump camera"), camera);
        EXPECT_EQ(ClientDataSettings::TutorialNumber(), -1);
        EXPECT_FALSE(UITutorial::Running());
        EXPECT_TRUE(IsOpen("UIMainScene"));
        for (const char* screen : {"UIMainMenu", "UIMainGame", "UITutorialCinema"})
            EXPECT_FALSE(IsOpen(screen)) << screen;
        EXPECT_EQ(MainRoot::CurrentScene(), SceneReason::MainLobbyScene);
        EXPECT_EQ(MainRoot::CurrentGame(), GameReason::None);
        EXPECT_EQ(StageManager::instance->selectedStage, StageID::kFirstStory);
        // Stopping early counts as clearing the tutorial for the achievement.
        EXPECT_TRUE(Services::Cloud().IsAchievementUnlocked(static_cast<int>(ServiceAchievement::TUTORIAL_CLEAR)));

        Relaunch();
        Do("until UIStartMenu/StoryMode; tap UIStartMenu/StoryMode; until UIMainLobby/PlayButton 3");
        EXPECT_FALSE(UITutorial::Running());
        // Undoes the stored -1, so the next case finds a tutorial to play after its relaunch.
        Do("tap UIMainLobby/BackButton; until UIStartMenu/StoryMode; set TutorialNumber 0");
        Relaunch();
    }
}

TEST_F(Tutorial, ThePauseMenuRestartsItsStageWithNothingOpenedOverIt) {
    Begin();
    PlayUntil([] { return Now() == TUTORIAL_SPAWN_Z; });
    // Makes sure there is a kill to forget; otherwise the zero after the restart would prove
    // nothing.
    ASSERT_GE(Dead(), 1);
    OpenPauseMenu();
    Do("tap UIMainMenu/RestartButton");
    // The step goes back within the tap itself, with no wait before the check.
    EXPECT_EQ(Now(), TUTORIAL_STAGE);
    EXPECT_EQ(MainRoot::CurrentScene(), SceneReason::MainGameLoadingScene);
    PlayUntil([] { return MainRoot::CurrentGame() == GameReason::StartGame; });
    EXPECT_EQ(Dead(), 0);
    for (const char* screen : {"UIMainMenu", "UIMainScene", "UIMainLobby", "UISelectStage", "UISelectLevel"})
        EXPECT_FALSE(IsOpen(screen)) << screen;
    Finish();
}

}  // namespace
