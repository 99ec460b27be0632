#include <memory>

#include "data/main_root.h"
#include "support/game_test.h"

namespace {

// Nobody acts on these two reasons, so raising them disturbs no manager.
constexpr SceneReason kOuter = SceneReason::StartMenuScene, kNested = SceneReason::MainGameTerrainScene;

class HubTest : public GameTest {
protected:
    static MainRoot& Hub() { return *MainRoot::instance; }

    /// Notes what a listener was told, and what the hub held at that moment. The note outlives the test, as the
    /// listener may.
    MainRoot::SceneEventHandler Listener(std::string name) const {
        return [heard = heard, name](SceneReason reason) {
            *heard += fmt::format("{}:{}/{} ", name, ToString(reason), ToString(Hub().MainSceneEventReason));
        };
    }

    std::shared_ptr<std::string> heard = std::make_shared<std::string>();
};

TEST_F(HubTest, AReasonSetDuringARaiseIsHeardInFullBeforeTheRestOfTheRaise) {
    Hub().ActiveSceneEventChanged.Add([late = Listener("late")](SceneReason reason) {
        if (reason != kOuter) return;
        // Added during the raise, so it hears only the nested one.
        Hub().ActiveSceneEventChanged.Add(late);
        Hub().OnActiveSceneEventChanged(kNested);
    });
    Hub().ActiveSceneEventChanged.Add(Listener("after"));

    Hub().OnActiveSceneEventChanged(kOuter);
    EXPECT_EQ(*heard,
              "after:MainGameTerrainScene/MainGameTerrainScene late:MainGameTerrainScene/MainGameTerrainScene "
              "after:StartMenuScene/MainGameTerrainScene ");
    EXPECT_EQ(Hub().PrevMainSceneEventReason, kOuter);

    // The same reason again is a change all the same.
    heard->clear();
    Hub().OnActiveSceneEventChanged(kNested);
    EXPECT_EQ(*heard,
              "after:MainGameTerrainScene/MainGameTerrainScene late:MainGameTerrainScene/MainGameTerrainScene ");
    EXPECT_EQ(Hub().PrevMainSceneEventReason, kNested);
}

}  // namespace
