/*
 * Checks which widget takes a touch and what it reports between press and release. A test builds a
 * small interface from text with a diary component on its root, works fingers through the fixture,
 * and compares what the widgets' handlers wrote with the expected text. In that text + stands for
 * a press, - for a release, ! for a click and = for a changed value. The last two tests also ask
 * the UI system directly which area lies at a pixel, for windows of other shapes.
 */
#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

/// Writes down what its buttons tell it.
class TouchDiary : public Component {
public:
    // Attributes such as onPress='Pressed' refer to these names, so renaming a method means
    // changing the markup as well.
    void Describe(Schema& schema) override {
        DESCRIBE_METHOD(Pressed);
        DESCRIBE_METHOD(Released);
        DESCRIBE_METHOD(Clicked);
        DESCRIBE_METHOD(Changed);
    }
    void Pressed(Ref<Object> button) { text += "+" + button->Name(); }
    void Released(Ref<Object> button) { text += "-" + button->Name(); }
    void Clicked(Ref<Object> button) { text += "!" + button->Name(); }
    void Changed(float value) { text += fmt::format("={:.2f}", value); }

    std::string text;
};
REGISTER_COMPONENT(TouchDiary);

namespace {

// The extra attributes go into the same tag. Without a position a key is centred on the origin and
// covers -50 to 50 both ways, so such keys lie on top of each other.
std::string Key(std::string_view name, std::string_view more = "") {
    return fmt::format("<Widget name='{}' size='100 100' onPress='Pressed' onRelease='Released' onClick='Clicked' {}/>",
                       name, more);
}

class Touching : public UIFixture {
protected:
    void Build(const std::string& children) { UIFixture::Build("<TouchDiary/>" + children); }
    // Reading empties the diary, so the next comparison sees only what came after this one.
    std::string Heard() { return std::exchange(root_->GetComponent<TouchDiary>()->text, ""); }
};

TEST_F(Touching, TheTopmostAreaTakesTheTouch) {
    const std::string a = Key("A"), b = Key("B");
    const auto in = [](std::string_view tag, std::string_view attributes, const std::string& content) {
        return fmt::format("<{0} name='Group' {1}>{2}</{0}>", tag, attributes, content);
    };
    // The tap is at the origin. Between siblings the higher depth wins, then the later one, but a
    // panel competes as a whole: A at depth 50 inside a plain panel still loses to B after it. B
    // at x 60 starts at 10 and misses the origin, yet turned by 45 degrees its corner reaches 60 -
    // 70.7 = -10.7 and takes it. An empty taker means that a widget without handlers swallowed the
    // touch.
    const struct {
        std::string screen;
        std::string taker;
    } cases[] = {
        {a + b, "B"},
        {Key("A", "depth='1'") + b, "A"},
        {Key("A", "position='0 0 -9'") + b, "B"},
        {in("Widget", "depth='2'", a) + Key("B", "depth='1'"), "A"},
        {in("Panel", "depth='2'", Key("A", "depth='-5'")) + Key("B", "depth='1'"), "A"},
        {in("Panel", "", Key("A", "depth='50'")) + b, "B"},
        {a + Key("B", "touchable='false'"), "A"},
        {a + Key("B", "active='false'"), "A"},
        {a + Key("B", "enabled='false'"), "B"},
        {a + Key("B", "scale='0'"), "A"},
        {a + Key("B", "scale='-1 1'"), "B"},
        {a + Key("B", "position='60 0' rotation='45'"), "B"},
        {a + Key("B", "position='60 0'"), "A"},
        {a + in("Panel", "alpha='0'", b), "A"},
        {a + in("Panel", "enabled='false'", b), "A"},
        {a + in("Panel", "size='40 40' center='30 0'", b), "A"},
        {a + in("Panel", "size='40 40' clip='hole'", b), "A"},
        {a + "<Sprite name='Dim' size='1280 720' alpha='0.01' touchable='true'/>", ""},
        {a + "<Sprite name='Decoration' size='1280 720'/>", "A"},
    };
    for (const auto& c : cases) {
        Build(c.screen);
        Tap({0, 0});
        EXPECT_EQ(Heard(), c.taker.empty() ? "" : fmt::format("+{0}-{0}!{0}", c.taker)) << c.screen;
    }
}

TEST_F(Touching, EachFingerKeepsItsOwnButton) {
    Build(Key("A", "position='-200 0'") + Key("B", "position='200 0'"));
    Press({-200, 0}, 0);
    Press({200, 0}, 1);
    Release(1);
    EXPECT_EQ(Heard(), "+A+B-B!B");
    // The sinking under a finger is kept apart from the object's own scale, which stays at 1.
    EXPECT_LT(Get<Button>("A")->SinkScale(), 1);
    EXPECT_EQ(Find("A")->LocalScale(), Vec3(1));
    // Finger 0 lifts over B, so A is released without a click, and B hears nothing of a finger
    // that did not press it.
    Move({200, 0}, 0);
    Release(0);
    EXPECT_EQ(Heard(), "-A");
}

TEST_F(Touching, WhatHappensDuringAPressDecidesTheClick) {
    // The finger rests at x 45. Halving A's scale draws its edge in from 50 to 25, away from the
    // finger, and the click still counts. Being switched off, made untouchable, covered by the
    // popup or cancelled loses the click but not the release, while a destroyed button reports no
    // release either.
    const struct {
        std::function<void()> meanwhile;
        std::string heard;
    } cases[] = {
        {[&] { Find("A")->SetLocalScale(0.5f); }, "+A-A!A"},
        {[&] { Find("A")->SetActive(false); }, "+A-A"},
        {[&] { Get<Widget>("A")->SetTouchable(false); }, "+A-A"},
        {[&] { Find("Popup")->SetActive(true); }, "+A-A"},
        {[&] { Input::CancelAll(); }, "+A-A"},
        {[&] { Find("A")->Destroy(); }, "+A"},
    };
    for (const auto& c : cases) {
        Build(Key("A") + Key("Popup", "active='false'"));
        Press({45, 0});
        c.meanwhile();
        // This frame lets the interface notice the change while the finger is still down.
        engine_.Tick();
        Release();
        EXPECT_EQ(Heard(), c.heard) << &c - cases;
    }
}

TEST_F(Touching, OnlyAModalObjectIsTouchedWhileItShows) {
    Build(Key("Movie") + Key("Game"));
    // Game is the later sibling and would take the tap without this.
    Scene::Get().SetModal(Find("Movie"));
    Tap({0, 0});
    EXPECT_EQ(Heard(), "+Movie-Movie!Movie");
}

TEST_F(Touching, ADragOnAButtonInAListScrollsInsteadOfClicking) {
    Build("<ScrollView name='List' size='400 200' bounds='-2000 -100 4000 200'>" + Key("A") + "</ScrollView>");
    // Eight units are too few to start scrolling, so the list stays put and the press still ends
    // in a click.
    Drag({0, 0}, {-8, 0}, 2);
    Release();
    EXPECT_EQ(Heard(), "+A-A!A");
    EXPECT_EQ(Find("List")->LocalPosition().x, 0);

    Drag({0, 0}, {-100, 0}, 10);
    // The list has moved the full 100 units, so the distance it takes to start scrolling is not
    // lost.
    EXPECT_NEAR(Find("List")->LocalPosition().x, -100, 0.01f);
    Release();
    EXPECT_EQ(Heard(), "+A-A");
}

TEST_F(Touching, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    Build(R"(<Widget name='Track' size='200 20' position='100 0'>
               <Slider fill='@Fill' thumb='@Thumb' onChange='Changed' onRelease='Released'/>
               <Sprite name='Fill' size='200 20'/><Widget name='Thumb'/>
             </Widget>)");
    Get<Slider>("Track")->SetValue(0);
    // The value is held at 0, which is no change, so only the call before it reports.
    Get<Slider>("Track")->SetValue(-1);
    EXPECT_EQ(Heard(), "=0.00");
    // The track spans x 0 to 200, so a finger at 50 means 50 / 200 = 0.25, and the thumb stands at
    // 50 - 100 = -50 from the track's middle.
    Press({50, 25});
    EXPECT_NEAR(Get<Sprite>("Fill")->FillAmount(), 0.25f, 0.001f);
    EXPECT_NEAR(Find("Thumb")->LocalPosition().x, -50, 0.01f);
    Move({400, 200});
    // Both moves lie past the right end, where the value is held at 1, so the second one reports
    // nothing.
    Move({500, 200});
    Release();
    EXPECT_EQ(Heard(), "=0.25=1.00-Track");
}

TEST_F(Touching, ReportsAreInTheWindowsPixelsAtItsShape) {
    // A 4:3 window is 1280 units wide and 960 high: no bars, and the middle keeps its place and scale.
    Graphics::Get().SetOffscreenSize({640, 480});
    Build("<Panel name='Screen'>" + Key("Covered") + Key("A") + Key("Away", "position='900 0'") +
          Key("Half", "position='-640 0'") + "</Panel>");
    const std::vector<WidgetReport> reports = UISystem::Get().VisibleWidgets();
    // Away spans 850 to 950 units, beyond the window's edge at 640, and is left out. Covered is
    // listed although A hides it, but it is not tappable.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_FALSE(reports[0].tappable);
    EXPECT_TRUE(reports[1].tappable);
    EXPECT_EQ(reports[1].path, "Screen/A");
    // At half a pixel per unit A reaches 25 pixels from the middle at 320, 240. Of Half only 50
    // units are inside the window, which makes 25 pixels.
    EXPECT_LT(glm::distance(reports[1].rect.Min(), {295, 215}), 0.01f);
    EXPECT_NEAR(reports[2].rect.width, 25, 0.01f);
    EXPECT_EQ(UISystem::Get().TouchAreaAt(reports[2].tapPoint), Find("Half"));
}

TEST_F(Touching, AKeyInACornerTakesTheTouchesOfThatCornerAfterEveryResize) {
    // Beyond 2560 × 1080 the corners keep to a middle of that shape.
    Build("<Widget name='Keeper'><Anchor side='topRight'/>" + Key("Corner", "pivot='topRight'") + "</Widget>");
    const struct {
        glm::ivec2 window;
        Vec2 corner;  // The top right of the picture, in its pixels.
    } cases[] = {{{1280, 720}, {1280, 0}},
                 {{2560, 1080}, {2560, 0}},
                 {{1024, 768}, {1024, 0}},
                 {{3840, 1080}, {3200, 0}},
                 {{1280, 720}, {1280, 0}}};
    for (const auto& [window, corner] : cases) {
        Graphics::Get().SetOffscreenSize(window);
        engine_.Tick();
        // 1024 x 768 shows 960 units of height, so a unit is 768 / 960 = 0.8 pixels; 2560 x 1080
        // shows 720, which gives 1.5.
        const float pixelsPerUnit = window.y / std::max(720.0f, 1280.0f * window.y / window.x);
        // The middle of the key, 50 units in from both edges. Another 100 units to the left is
        // past the key, where nothing may take the touch.
        const Vec2 inside = corner + Vec2(-50, 50) * pixelsPerUnit;
        EXPECT_EQ(UISystem::Get().TouchAreaAt(inside), Find("Corner")) << window.x << "x" << window.y;
        EXPECT_EQ(UISystem::Get().TouchAreaAt(inside + Vec2(-100, 0) * pixelsPerUnit), nullptr);
        EXPECT_LT(glm::distance(UIRoot::FromWindow(UIRoot::ToWindow({0.3f, -0.2f})), {0.3f, -0.2f}), 1e-4f);
    }
}

}  // namespace
