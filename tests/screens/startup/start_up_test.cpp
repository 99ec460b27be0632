/*
 * Checks the way from launch to the start menu, and what the menu fetches over HTTP. The first
 * fixture runs the whole start-up; the other two begin at QuickStart with an address setting
 * pointed at a local server. Game time moves by ticks while that server answers in real time, so
 * waiting for an answer means ticking and sleeping in turn until the HTTP client is idle.
 */
#include <thread>

#include "app/data_manager.h"
#include "data/main_root.h"
#include "data/tables/monster_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/ui_start_menu.h"
#include "services/http/http_client.h"
#include "services/storage/files.h"
#include "support/game_test.h"
#include "support/local_server.h"

namespace {

struct StartUpTest : GameTest {
    StartUpTest() : GameTest({}) {}

    /// Lets the game start up to its menu, and tells whether the opening was shown on the way.
    bool ShowsOpening() {
        bool shown = false;
        // Each poll stores what it saw, so the result stays false if the opening has not appeared
        // within 8 s. The menu is awaited in either case, which leaves the game ready for a
        // relaunch.
        WaitUntil([&] { return shown = Scene::Get().Find("qv_open02"); }, 8);
        Do("until UIStartMenu/StoryMode; expect scene MainLobbyScene");
        return shown;
    }
};

TEST_F(StartUpTest, TheLogoHoldsHalfASecondAfterItsZoomBeforeTheNextSceneLoads) {
    // Unseen for 1 s, zooming for 1 s, then held for half a second.
    ASSERT_TRUE(WaitUntil([] { return Scene::Get().Find("TextTexture")->LocalScale().x == 1; }, 3));
    EXPECT_GE(Clock::Time(), 2);
    ASSERT_TRUE(WaitUntil([] { return !Scene::Get().Find("TextTexture"); }, 1));
    // 1 s unseen, 1 s of zoom and half a second of hold make 2.5 s; the upper bound leaves a tenth
    // of a second for ticks.
    EXPECT_GT(Clock::Time(), 2.5);
    EXPECT_LT(Clock::Time(), 2.6);
    ASSERT_TRUE(WaitUntil([] { return MainRoot::CurrentScene() == SceneReason::StartMenuLoadingScene; }, 5));
}

TEST_F(StartUpTest, TheOpeningPlaysOnceUnlessTheOptionsFileSaysOtherwise) {
    EXPECT_TRUE(ShowsOpening());
    Relaunch();
    EXPECT_FALSE(ShowsOpening());

    const auto file = Options().dataFolder / "plonkfield.xml";
    // An unexpected number, a word and a file cut off in the middle must each lead to the opening
    // being shown, and the file must be left exactly as it was found.
    for (const char* options :
         {"<GameOption><PlayIntro>2</PlayIntro></GameOption>", "<GameOption><PlayIntro>yes</PlayIntro></GameOption>",
          "<GameOption><PlayIntro>1</Pl"}) {
        Files::WriteAtomically(file, options);
        Relaunch();
        EXPECT_TRUE(ShowsOpening()) << options;
        EXPECT_EQ(ReadFile(file), options);
    }
}

// The order of the bases matters: LocalServer is constructed first, so Address can be used for the
// game's settings, and it is destroyed last, after the game that talks to it.
struct NewsTest : LocalServer, GameTest {
    NewsTest() : GameTest({.scene = "QuickStart", .settings = {{"NewsTextURL", Address("/news")}}}) {}

    void OpenNews() { Do("tap UIStartMenu/NewsButton; wait 0.3"); }
    void AwaitAnswer() {
        for (; Services::Http().IsBusy(); Tick()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // One more tick after the client falls idle gives the game a chance to act on the answer.
        Tick();
    }
    void CloseNews() { Do("tap UIStartNews/StoryMode; until UIStartMenu/StoryMode 1"); }
};

TEST_F(NewsTest, ShowsTheServersTextAndSurvivesARefusalAndAStall) {
    LocalServer::Answer("/news", 200, "Big bats on sale");
    OpenNews();
    AwaitAnswer();
    Do("expect UIStartNews/NewsText \"Big bats on sale\"");
    CloseNews();

    LocalServer::Answer("/news", 403, "Forbidden");
    OpenNews();
    AwaitAnswer();
    // The body of a refusal must not reach any widget, so the whole dump is searched for it.
    EXPECT_EQ(Do("dump widgets").find("Forbidden"), std::string::npos);
    CloseNews();

    // The request is left hanging, so it has to be the closing of the screen that ends it.
    NeverAnswer("/news");
    OpenNews();
    EXPECT_TRUE(Services::Http().IsBusy());
    CloseNews();
    Wait(0.1f);
    EXPECT_FALSE(Services::Http().IsBusy());
}

struct TablePackageTest : LocalServer, GameTest {
    TablePackageTest() : GameTest({.scene = "QuickStart", .settings = {{"BundleURL", Address("/bundles")}}}) {}
};

TEST_F(TablePackageTest, IsKeptWithoutLoadingTheTablesTwiceAndMovesTheStartMenuOn) {
    DataManager& data = *DataManager::instance;
    const std::size_t monsters = MonsterDataSettings::instance->DicMonsterData.size();
    const Ref<UIStartMenu> menu = GUIManager::instance->GetGameUI<UIStartMenu>();
    // The cases build on one another: texts and steps are running totals. A 404 or a body that is
    // not JSON adds nothing, the third package adds one text because its numeric entry is skipped,
    // and the fourth adds two more, making 3.
    const struct {
        int status;
        const char* body;
        std::size_t texts;
        int steps;
    } cases[] = {
        {404, R"({"a": "x"})", 0, 0},
        {200, "<MonsterTable/>", 0, 0},
        {200, R"({"tables/monsters.xml": "<MonsterTable><a ID='1'/></MonsterTable>", "odd": 3})", 1, 1},
        {200, R"({"a": "1", "b": "2"})", 3, 2},
    };
    for (const auto& c : cases) {
        LocalServer::Answer("/bundles/XmlDataBundle.assetBundle", c.status, c.body);
        data.StartRoutine(data.XmlBundleDataDownload());
        // Lets the routine send its request first; otherwise the loop below could find the client
        // idle and end too early.
        Tick();
        for (; Services::Http().IsBusy(); Tick()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Wait(0.1f);
        EXPECT_EQ(data.bundlePathList.size(), c.texts) << c.body;
        EXPECT_EQ(menu->GetPart("PatchProcessObject")->IsActiveSelf(), c.steps > 0) << c.body;
        // Each accepted package moves the bar by one fourteenth, however many texts it holds.
        EXPECT_FLOAT_EQ(menu->GetSprite("PatchProgess")->FillAmount(), c.steps / 14.0f) << c.body;
    }
    EXPECT_EQ(data.bundlePathList.front().first, "tables/monsters.xml");
    // The package names a monster table, but its text is only kept, so the number of loaded
    // monsters must not change.
    EXPECT_EQ(MonsterDataSettings::instance->DicMonsterData.size(), monsters);
}

}  // namespace
