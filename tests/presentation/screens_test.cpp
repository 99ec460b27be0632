/*
 * Plays through menus, popups, adverts and the way into a stage much as a player would, mixing
 * direct calls to the GUI manager with scripted steps. Do runs a script of steps, while Execute
 * hands back the result for steps that may fail. The Screens fixture holds the checks shared by
 * stage starts with and without an advert, and Adverts launches the same game with an advert unit
 * set. Many checks depend on exact timing, so durations in the screens and waits in the tests have
 * to change together.
 */
#include "data/state/client_data_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/ad_manager.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_empty.h"
#include "presentation/ui/ui_main_bg.h"
#include "screens/lobby/ui_loading.h"
#include "screens/lobby/web_connect_manager.h"
#include "stagerun/stage_manager.h"
#include "support/game_test.h"

namespace {

class Screens : public GameTest {
protected:
    using GameTest::GameTest;

    static GUIManager& Gui() { return *GUIManager::instance; }

    // Records each answer as the text followed by + for yes or - for no. The callbacks copy the
    // text because they run after Ask has returned.
    void Ask(PopupStyle style, std::string text) {
        Gui().AddMessagePopup(
            PopupType::DefaultPopup, style, text, [=, this] { answers += text + "+ "; },
            [=, this] { answers += text + "- "; });
    }

    static Ref<UIEmpty> Make(std::string_view parts) {
        const std::string xml = fmt::format("<Panel><UIEmpty/>{}</Panel>", parts);
        return Template::FromText(xml).Instantiate(Gui().UICameraObject)->GetComponent<UIEmpty>();
    }

    // Leaves UIConnect open, which ExpectTheStageASecondLater counts on. The iris is about 1152
    // wide half a second in and exactly 1 when the connection opens, so closing takes about a
    // second.
    void CloseTheIris() {
        StageManager::instance->StartStage(100);
        Do("open UILoading; wait 0.5");
        EXPECT_NEAR(Iris(), 1152, 40);
        Do("until UIConnect 0.6");
        EXPECT_EQ(Iris(), 1);
    }

    // The lobby must still be there after 0.4 seconds and the loading scene must come within 0.7
    // more. UILoading stays open across the change of scene, because its iris has yet to open
    // again.
    void ExpectTheStageASecondLater() {
        Do("wait 0.4; expect scene MainLobbyScene; until MainGameLoadingScene 0.7; wait 0.5");
        EXPECT_FALSE(Gui().IsOpen("UIConnect") || Gui().IsOpen("UIMainBG"));
        EXPECT_NEAR(Iris(), 1152, 80);
        Wait(0.6f);
        EXPECT_FALSE(Gui().IsOpen("UILoading"));
    }

    // The width of the iris is the z component of the panel's clip region. UILoading must exist,
    // as the result is used unchecked.
    static float Iris() { return Gui().GetGameUI<UILoading>()->GetPanel("LoadingPanel")->ClipRegion().z; }

    std::string answers;
};

TEST_F(Screens, OnlyOnePageIsOpenAndThePreviousOneCanBeReopened) {
    // Blank panels replace the real pages, so the test sees only how the manager keeps track of
    // them.
    for (const char* name : {"UIMainLobby", "UIMainShop", "UIGacha"}) Gui().GameGUIList[name] = Make("");
    // Opening the shop twice must not make it its own previous page, or going back would lead
    // nowhere. UIGacha does not close the shop, so it is not one of the pages that exclude each
    // other.
    Do("open UIMainLobby; open UIMainShop; open UIMainShop; open UIGacha");
    EXPECT_FALSE(Gui().IsOpen("UIMainLobby"));
    EXPECT_TRUE(Gui().IsOpen("UIMainShop"));

    Gui().PrevOpenGameUI();
    EXPECT_TRUE(Gui().IsOpen("UIMainLobby"));
    EXPECT_FALSE(Gui().IsOpen("UIMainShop"));
    EXPECT_TRUE(Gui().IsOpen("UIGacha"));
    EXPECT_EQ(Gui().prevPage, "UIMainShop");
}

TEST_F(Screens, MissingScreensAndPartsAreNamedAndHarmless) {
    const Ref<UIEmpty> screen = Make(R"(<Label name="Score" text="first"/><Label name="Score" text="second"/>
                                        <Label name="label"/><Sprite name="Off" active="false"/>)");
    EXPECT_EQ(screen->GetLabel("Score")->Text(), "first");
    // Three labels give one entry: the first Score wins over the second, and the one still named
    // label is left out.
    EXPECT_EQ(screen->labelList.size(), 1u);

    const Log::Capture log;
    // A sprite that is inactive when the screen is made counts as not found. The call on what
    // GetSprite returns must neither crash nor switch the real sprite on.
    screen->GetSprite("Off")->SetActive(true);
    EXPECT_FALSE(screen->GetSprite("Off")->IsActive());
    EXPECT_FALSE(Gui().OpenGameUI("UINowhere"));
    // Puts a screen of another type under this name, so the typed lookup has to come back empty
    // instead of handing out a wrong cast.
    Gui().GameGUIList["UILoading"] = screen;
    EXPECT_FALSE(Gui().GetGameUI<UILoading>());
    for (const char* name : {"Off", "UINowhere", "UILoading"}) EXPECT_TRUE(log.Contains(name)) << name;
}

TEST_F(Screens, MessagesShowOneAtATimeAndAreAnsweredOnce) {
    Ask(PopupStyle::POPUP_YESNO, "one");
    Ask(PopupStyle::POPUP_OK, "two");
    Ask(PopupStyle::NONE, "three");
    Do("wait 1; expect UIMessagePopup/MessageLabel one; tap UIMessagePopup/MessageNoSprite");
    // Taps Yes while the popup is already closing after No. Whether the tap succeeds is left open;
    // what counts is that no second answer is recorded.
    Execute("tap UIMessagePopup/MessageYesSprite");
    // Answers that lead to the lobby kill every tween while the popup is closing.
    Tween::KillAll();
    Do("expect UIMessagePopup/MessageLabel one; wait 1; expect UIMessagePopup/MessageLabel two");
    // The second message has only an OK button, so there is no Yes to tap.
    EXPECT_FALSE(Execute("tap UIMessagePopup/MessageYesSprite").ok);
    Do("tap UIMessagePopup/MessageOkSprite; wait 1; expect UIMessagePopup/MessageLabel three");
    Do("tap UIMessagePopup/MessageOkSprite; wait 1");
    EXPECT_EQ(answers, "one- two+ three+ ");
    EXPECT_FALSE(Gui().IsOpen("UIMessagePopup"));
}

TEST_F(Screens, EscapeAsksAndYesQuitsWithTheSaveIntact) {
    Do("key escape; wait 1; tap UIQuitPopup/MessageNoSprite; wait 0.5");
    EXPECT_FALSE(Gui().IsOpen("UIQuitPopup"));
    EXPECT_TRUE(IsRunning());

    Do("set TotalGold 4321; key escape; wait 1");
    // The game stops during this step, so its result is not checked; IsRunning tells the outcome.
    Execute("tap UIQuitPopup/MessageYesSprite");
    EXPECT_FALSE(IsRunning());
    Relaunch();
    Do("until MainLobbyScene; expect saved/TotalGold 4321");
}

TEST_F(Screens, LocalisedLabelsFollowTheLanguageAlsoAfterARelaunch) {
    constexpr int kJapanese = 22;
    ClientDataSettings::SetLanguage(kJapanese);
    const char* const check = "key escape; wait 1; expect UIQuitPopup/Question ゲームを終了しますか？";
    // The same check runs before and after the relaunch. The language is set only once, so the
    // second time it has to come from the save.
    Do("{}; relaunch; until MainLobbyScene; {}", check, check);
}

TEST_F(Screens, ABlendCutShortLeavesTheBackgroundOpaque) {
    const Ref<UIMainBG> background = Gui().GetGameUI<UIMainBG>();
    background->ChangeSprite("bg_star", true);
    Wait(0.25f);
    EXPECT_NEAR(background->GetSprite("FrontSprite")->Alpha(), 0.5f, 0.05f);
    // The background is closed halfway through its half-second blend. Reopened, it must show the
    // new sprite at full strength and not stay half transparent.
    Do("close UIMainBG; open UIMainBG; expect UIMainBG/FrontSprite bg_star");
    EXPECT_EQ(background->GetSprite("FrontSprite")->Alpha(), 1);
}

TEST_F(Screens, APurchaseOfGoldEndsTheConnectionWhateverTheItemIsCalled) {
    Do("open UIConnect");
    // The name cannot be read as a number. That must not stop the routine before it has closed
    // UIConnect, which would leave the player stuck behind it.
    Gui().StartRoutine(WebConnectManager::instance->BuyGoldItem("not a number"));
    Do("wait 2; tap UIMessagePopup/MessageOkSprite");
    EXPECT_FALSE(Gui().IsOpen("UIConnect"));
}

class Adverts : public Screens {
protected:
    Adverts() : Screens({.scene = "QuickStart", .settings = {{"AdUnit", "bg_star"}}}) { Wait(0.5f); }

    /// Closes the advert if there is one.
    bool Showing() {
        Wait(2);
        // More than a question: an advert that is up gets closed, so a second call in a row would
        // normally find none.
        if (!Scene::Get().Modal()) return false;
        Do("tap 640 360; wait 0.45");
        return true;
    }
};

TEST_F(Screens, AStageStartsThroughTheIrisAndTheConnection) {
    CloseTheIris();
    // No advert unit is set in this fixture, so nothing modal may hold up the start.
    EXPECT_FALSE(Scene::Get().Modal());
    ExpectTheStageASecondLater();
}

TEST_F(Screens, TheIrisAndTheConnectionTakeWholeSecondsToTheTick) {
    StageManager::instance->StartStage(100);
    // Counts the ticks until the condition holds and gives up at 200, so a screen that never comes
    // yields a wrong number rather than a hang.
    const auto ticksUntil = [this](const std::function<bool()>& done) {
        int ticks = 0;
        for (; !done() && ticks < 200; ++ticks) Tick();
        return ticks;
    };
    Gui().OpenGameUI(GUIPrefabName::UILoading);
    EXPECT_EQ(ticksUntil([] { return Gui().IsOpen("UIConnect"); }), 60) << "the closing iris";
    // The advert's request takes a tick of its own before the second's wait.
    EXPECT_EQ(ticksUntil([] { return MainRoot::CurrentScene() == SceneReason::MainGameLoadingScene; }), 61)
        << "the connection";
    EXPECT_EQ(ticksUntil([] { return !Gui().IsOpen("UILoading"); }), 60) << "the opening iris";
}

TEST_F(Adverts, AStageStartsOnceItsAdvertIsClosed) {
    CloseTheIris();
    // Showing waits two seconds, longer than the connection's one. Being still in the lobby
    // afterwards shows that the second does not start until the advert is closed.
    ASSERT_TRUE(Showing());
    ExpectTheStageASecondLater();
}

TEST_F(Adverts, EveryThirdRequestShowsOne) {
    ADManager::instance->ShowCount_Interstitial = 3;
    for (int request = 1; request <= 6; ++request) {
        ADManager::instance->ShowInterstitial();
        // With a count of 3, requests 3 and 6 show an advert and 1, 2, 4 and 5 do not. Showing
        // closes each one before the next request is made.
        EXPECT_EQ(Showing(), request % 3 == 0) << request;
    }
}

}  // namespace
