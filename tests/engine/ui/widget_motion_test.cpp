/*
 * Runs widget tweens, a typewriter and anchors for set stretches of time and compares where they
 * end up. A test builds its widgets through the shared fixture, starts the motion from markup or
 * from code, and then reads position, size, alpha or the count of finish calls. The anchor tests
 * work out the expected places from the edges of a widget or of the window.
 */
#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widget_tween.h"
#include "ui_fixture.h"

namespace {

using WidgetMotion = UIFixture;

TEST_F(WidgetMotion, ANewTweenReplacesOnlyItsOwnKind) {
    Build("<Widget name='A' size='100 40'/>");
    const Ref<Widget> widget = Get<Widget>("A");
    std::string calls;
    TweenWidth::Begin(widget, 1, 900).OnFinished([&] { calls += "replaced"; });
    TweenAlpha::Begin(widget, 0.5f, 0).SetDelay(0.5f);
    // This takes the place of the first width tween, whose finish is then never called, and leaves
    // the alpha tween alone. Its own finish begins another width tween, so a replacement has to
    // work from inside the callback of the tween that is just ending.
    TweenWidth::Begin(widget, 0.5f, 300).From(200).OnFinished([&] {
        calls += "first";
        TweenWidth::Begin(widget, 0.5f, 0).OnFinished([&] { calls += " second"; });
    });
    // From takes effect at once, before any frame has run.
    EXPECT_EQ(widget->Width(), 200);

    // Neither slow motion nor the value tweens' sweeps concern them.
    Clock::SetTimeScale(0);
    Tween::KillAll();
    engine_.Run(0.5f);
    EXPECT_EQ(widget->Size(), Vec2(300, 40));
    // The alpha tween has only just used up its delay of 0.5 s, so nearly nothing has faded yet.
    EXPECT_NEAR(widget->Alpha(), 1, 0.001f);
    engine_.Run(0.5f);
    EXPECT_EQ(widget->Width(), 0);
    EXPECT_EQ(widget->Alpha(), 0);
    EXPECT_EQ(calls, "first second");
}

TEST_F(WidgetMotion, DeactivationEndsCodesTweensAndRewindsTheTemplates) {
    Build(R"(<Widget name='A' position='10 0'>
               <TweenPosition by='100 0' duration='1' repeat='pingPong'/>
               <TweenScale from='0' to='2' play='false'/>
             </Widget>)");
    const Ref<Object> object = Find("A");
    bool finished = false;
    TweenRotation::Begin(object, 3, 90).OnFinished([&] { finished = true; });
    engine_.Run(1.5f);
    // After 1.5 s the ping-pong has gone from 10 to 110 and half the way back, which is 60.
    EXPECT_NEAR(object->LocalPosition().x, 60, 2);

    object->SetActive(false);
    TweenAlpha::Begin(object, 0.1f, 0.5f);
    engine_.Run(1);
    object->SetActive(true);
    // The tween from the markup starts over at 10, and three more seconds bring it to the far end
    // at 110. The rotation begun from code was cut off after 1.5 of its 3 s, so it stays at 45
    // degrees and its finish is not called.
    EXPECT_EQ(object->LocalPosition().x, 10);
    engine_.Run(3);
    EXPECT_NEAR(object->LocalPosition().x, 110, 0.1f);
    EXPECT_NEAR(object->LocalAngle(), 45, 0.01f);
    EXPECT_EQ(Get<Widget>("A")->Alpha(), 0.5f);
    // The scale tween does not play, so its starting value of 0 must not show either.
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_FALSE(finished);
}

TEST_F(WidgetMotion, ATypewriterCountsLettersNotMarkupAndFinishesOnce) {
    // Outside the tags there are 2 + 3 + 5 = 10 letters, which take 1 s at this speed: still
    // typing at 0.9 s, done at 1.05 s.
    Build("<Label name='Line' text='[FF0000]좀비[-]が来るhello'><Typewriter charsPerSecond='10'/></Label>");
    Typewriter& typewriter = *Get<Typewriter>("Line");
    int finishes = 0;
    typewriter.Finished.Add([&] { ++finishes; });
    engine_.Run(0.9f);
    EXPECT_TRUE(typewriter.IsTyping());
    engine_.Run(0.15f);
    // Finishing a text that is already complete does not report a second time.
    typewriter.Finish();
    EXPECT_EQ(finishes, 1);

    Get<Label>("Line")->SetText("Another line");
    EXPECT_TRUE(typewriter.IsTyping());
    typewriter.Finish();
    engine_.Run(3);
    EXPECT_EQ(finishes, 2);

    Find("Line")->SetActive(false);
    // While the object is off the typing does not advance, so the restarted text stays unfinished.
    typewriter.Restart();
    engine_.Run(3);
    EXPECT_TRUE(typewriter.IsTyping());
    EXPECT_EQ(finishes, 2);
}

TEST_F(WidgetMotion, AnAnchorFollowsAnEdgeAndAPivotChangesInPlace) {
    Build(R"(<Widget name='Balloon' size='200 100'>
               <Widget name='Arrow'><Anchor side='bottomRight' offset='-10 5'/></Widget>
             </Widget>)");
    const Ref<Widget> balloon = Get<Widget>("Balloon");
    // Nothing moves yet: the right edge stays at 100 and the arrow at 100 - 10 = 90. The new pivot
    // then holds the left edge at -100, so a width of 500 puts the right edge at 400 and the arrow
    // at 390.
    balloon->SetPivotInPlace(Pivot::Left);
    EXPECT_NEAR(Find("Arrow")->Position().x * UIRoot::kUnitsPerWorld, 90, 0.01f);
    TweenWidth::Begin(balloon, 0.1f, 500);
    engine_.Run(0.1f);
    EXPECT_LT(glm::distance(Vec2(Find("Arrow")->Position()) * UIRoot::kUnitsPerWorld, {390, -45}), 0.01f);
}

TEST_F(WidgetMotion, ScreenAnchorsReachTheEdgesOfEveryShapeAndBackdropsCoverIt) {
    // A group laid out for 16:9 keeps its place there; a backdrop grows evenly until no edge of the window is bare.
    Build(R"(<Widget name='TopLeft'><Anchor side='topLeft' offset='640 -360'/></Widget>
             <Widget name='Bottom'><Anchor side='bottom' offset='0 40'/></Widget>
             <Sprite name='Backdrop' size='1280 720'><Anchor cover='true'/></Sprite>)");
    // 2560 x 1080 is 1706.67 units wide, so the left edge at -853.33 plus 640 gives -640 / 3.
    // Anchors go no further than that shape or 4:3: 3840 x 1080 repeats its places and 720 x 720
    // those of 1024 x 768. The backdrop has no such limit and grows to 2560 / 1280 = 2 and 1280 /
    // 720 = 16 / 9.
    const struct {
        glm::ivec2 window;
        Vec2 topLeft, bottom;
        float cover;
    } cases[] = {{{1920, 1080}, {0, 0}, {0, -320}, 1},           {{2560, 1080}, {-640 / 3.0f, 0}, {0, -320}, 4 / 3.0f},
                 {{1024, 768}, {0, 120}, {0, -440}, 4 / 3.0f},   {{1280, 800}, {0, 40}, {0, -360}, 10 / 9.0f},
                 {{3840, 1080}, {-640 / 3.0f, 0}, {0, -320}, 2}, {{720, 720}, {0, 120}, {0, -440}, 16 / 9.0f}};
    for (const auto& [window, topLeft, bottom, cover] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Graphics::Get().SetOffscreenSize(window);
        engine_.Tick();
        EXPECT_LT(glm::distance(Vec2(Find("TopLeft")->LocalPosition()), topLeft), 0.01f);
        EXPECT_LT(glm::distance(Vec2(Find("Bottom")->LocalPosition()), bottom), 0.01f);
        EXPECT_NEAR(Find("Backdrop")->LocalScale().x, cover, 1e-4f);
    }
}

}  // namespace
