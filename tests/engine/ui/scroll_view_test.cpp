/*
 * Drives a scroll view with simulated drags, wheel turns and direct calls, then lets the engine
 * run and checks where it comes to rest. Scrolling moves the view's own position, while its clip
 * area shifts the opposite way so that the visible window stays put. One layout is a vertical list
 * with bounds, the other a carousel that settles on its children.
 */
#include "engine/ui/scroll_view.h"

#include "ui_fixture.h"

namespace {

class Scrolling : public UIFixture {
protected:
    /// Ten rows of 100 in a window of 400, which stands at y = 50.
    void BuildList() {
        // The rows take up 1000 units and the window shows 400, which leaves 600 of travel: y runs
        // from 50 to 650.
        Build(R"(<ScrollView name='View' position='0 50' size='300 400' movement='vertical'>
                   <Repeat count='10'><Widget name='Row${i}' size='300 100' position='0 ${150 - index * 100}'/></Repeat>
                 </ScrollView>)");
    }
    void BuildCarousel() {
        Build(R"(<ScrollView name='View' size='900 300' centerOnChild='true'>
                   <Repeat count='5'><Object name='Item${index}' position='${index * 300} 0'/></Repeat>
                 </ScrollView>)");
        // Added after the build, so anything centred during the build is not recorded.
        View().Centered.Add([this](Ref<Object> item) { centred_.push_back(item->Name()); });
    }
    ScrollView& View() { return *Get<ScrollView>("View"); }
    Vec2 Place() { return Find("View")->LocalPosition(); }

    std::vector<std::string> centred_;
};

TEST_F(Scrolling, AListResistsPastItsEndAndSpringsBack) {
    BuildList();
    // The list is already at its start, so dragging 200 down meets resistance: unhindered it would
    // reach -150. The sideways 30 is ignored by a vertical view.
    Drag({0, 100}, {30, -100}, 10);
    EXPECT_LT(Place().y, 0);
    EXPECT_GT(Place().y, -100);
    Release();
    engine_.Run(2);
    EXPECT_EQ(Place(), Vec2(0, 50));
    EXPECT_FALSE(View().IsMoving());
}

TEST_F(Scrolling, AFlingCoastsWhileTheWindowStandsStill) {
    const struct {
        int dragTicks;
        float restSeconds, least, most;
    } cases[] = {{20, 0.5f, 249.9f, 250.1f}, {20, 0, 330, 420}, {3, 0, 649.9f, 650.1f}};
    // Resting before release kills the fling, leaving 50 + 200 = 250. Released at once it coasts
    // further, and the quick drag of 3 ticks carries it to the end at 650.
    for (const auto& c : cases) {
        BuildList();
        Drag({0, -100}, {0, 100}, c.dragTicks);
        engine_.Run(c.restSeconds);
        Release();
        engine_.Run(3);
        EXPECT_GT(Place().y, c.least) << c.dragTicks;
        EXPECT_LT(Place().y, c.most) << c.dragTicks;
        // As the view moves up, the clip centre moves down by as much, so their sum stays at 50.
        EXPECT_NEAR(Place().y + View().ClipRect().Center().y, 50, 0.01f);
    }
}

TEST_F(Scrolling, CodeAndTheWheelKeepWithinTheBounds) {
    BuildList();
    int arrivals = 0;
    View().Arrived.Add([&] { ++arrivals; });
    View().SpringTo({0, 5000}, 6);
    engine_.Run(2);
    EXPECT_NEAR(Place().y, 650, 0.01f);
    EXPECT_EQ(arrivals, 1);

    // A popup sets its list up while it is still scaled to nothing.
    root_->SetLocalScale(0);
    View().MoveTo({0, -900});
    View().RestrictWithinBounds();
    EXPECT_NEAR(Place().y, 50, 0.01f);
    root_->SetLocalScale(1 / UIRoot::kUnitsPerWorld);

    Move({0, 0});
    Input::TurnWheel(-2);
    engine_.Run(2);
    // Two steps of the wheel move the list by 240, from 50 to 290.
    EXPECT_NEAR(Place().y, 290, 0.01f);
    View().ResetPosition();
    EXPECT_NEAR(Place().y, 50, 0.01f);
}

TEST_F(Scrolling, ACarouselComesToRestOnAChildAndSaysWhich) {
    BuildCarousel();
    // A slow drag of -370 ends nearer to Item1 at -300 than to Item2 at -600.
    Drag({200, 0}, {-170, 0}, 60);
    Release();
    engine_.Run(2);
    EXPECT_NEAR(Place().x, -300, 0.01f);
    EXPECT_NEAR(View().ClipOffset().x, 300, 0.01f);

    Input::TurnWheel(-1);
    engine_.Tick();
    View().CenterOn(Find("Item4"));
    engine_.Tick();
    // Switching the view off in mid-move puts it straight at its target, Item4 at -1200.
    Find("View")->SetActive(false);
    EXPECT_NEAR(Place().x, -1200, 0.01f);
    EXPECT_EQ(centred_, (std::vector<std::string>{"Item1", "Item2", "Item4"}));
}

}  // namespace
