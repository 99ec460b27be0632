#include <thread>

#include "engine/core/content.h"
#include "engine/scene/scene.h"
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
        WaitUntil([&] { return shown = Scene::Get().Find("qv_open02"); }, 8);
        Do("until UIStartMenu/StoryMode; expect scene MainLobbyScene");
        return shown;
    }
};

TEST_F(StartUpTest, TheOpeningPlaysOnceUnlessTheOptionsFileSaysOtherwise) {
    EXPECT_TRUE(ShowsOpening());
    Relaunch();
    EXPECT_FALSE(ShowsOpening());

    const auto file = Options().dataFolder / "plonkfield.xml";
    for (const char* options :
         {"<GameOption><PlayIntro>2</PlayIntro></GameOption>", "<GameOption><PlayIntro>yes</PlayIntro></GameOption>",
          "<GameOption><PlayIntro>1</Pl"}) {
        Files::WriteAtomically(file, options);
        Relaunch();
        EXPECT_TRUE(ShowsOpening()) << options;
        EXPECT_EQ(ReadFile(file), options);
    }
}

struct NewsTest : LocalServer, GameTest {
    NewsTest() : GameTest({.scene = "QuickStart", .settings = {{"NewsTextURL", Address("/news")}}}) {}

    void OpenNews() { Do("tap UIStartMenu/NewsButton; wait 0.3"); }
    void AwaitAnswer() {
        for (; Services::Http().IsBusy(); Tick()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
    EXPECT_EQ(Do("dump widgets").find("Forbidden"), std::string::npos);
    CloseNews();

    NeverAnswer("/news");
    OpenNews();
    EXPECT_TRUE(Services::Http().IsBusy());
    CloseNews();
    Wait(0.1f);
    EXPECT_FALSE(Services::Http().IsBusy());
}

}  // namespace
