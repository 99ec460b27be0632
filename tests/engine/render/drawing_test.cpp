/*
 * Draws small scenes off screen and checks single pixels of the result against colours worked out
 * by hand. Each test builds objects from markup, takes a picture with Shoot and asks Shows what
 * colour stands at a point of the world; both work on the one picture kept in the fixture, so a
 * change to the scene counts only after another Shoot. Tests of movement also tick the engine and
 * shoot at a fraction of a tick, and a few drive Draw, Gather and HandOver themselves, as the
 * window's loop does.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_shift.h"
#include "engine/render/graphics.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/mesh_group.h"
#include "engine/render/painter.h"
#include "engine/render/pose_history.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace {

/// Stands in for a UI panel.
struct TestScope : DrawScope {
    // The function must be set before the first picture is taken, as calling an empty
    // std::function throws.
    void ModifyContext(DrawContext& context) const override { modify(context); }
    std::function<void(DrawContext&)> modify;
};

/// A black street seen at 20 pixels a unit.
class Drawing : public testing::Test {
protected:
    // What comes back is the wrapping Test object, so moving it or switching it off takes
    // everything inside along, and named parts are reached through Find or FindChild. The result
    // may be dropped; the objects stay in the scene and are drawn all the same.
    Ref<Object> Build(std::string_view children) {
        return Template::FromText(fmt::format("<Object name='Test'>{}</Object>", children)).Instantiate();
    }

    // At a fraction of 1 things show where they stand now; at 0.5, halfway there from the tick
    // before.
    void Shoot(float tickFraction = 1) { shot_ = Graphics::Get().Capture(tickFraction); }

    uint32_t Pixel(int column, int row) const {
        // A pixel takes four bytes; the first three are packed as 0xRRGGBB and the fourth is left
        // out of every comparison.
        const uint8_t* p = &shot_.bytes.at(4 * (row * shot_.columns + column));
        return p[0] << 16 | p[1] << 8 | p[2];
    }

    // The point is measured from the middle of the screen, so this holds only while the camera
    // stands at the origin: {10, 5} lies 200 pixels across and 100 up from the middle. Each
    // channel may be off by 2, since a half of 255 may come out as 127 or 128.
    testing::AssertionResult Shows(Vec2 world, uint32_t expected) const {
        const ScreenShape shape = Graphics::Get().Shape();
        const Vec2 at = shape.ScreenToWindow(shape.Size() / 2.0f + world * 20.0f);
        const uint32_t seen = Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        for (const int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>(seen >> shift & 255) - static_cast<int>(expected >> shift & 255)) > 2) {
                return testing::AssertionFailure() << fmt::format("saw {:06x}, not {:06x}", seen, expected);
            }
        }
        return testing::AssertionSuccess();
    }

    // The engine must be declared before the camera: members are made in this order, Build needs a
    // running engine, and the camera's reference is let go before the engine ends.
    Engine engine_;
    Ref<Object> camera_ = Build("<Camera clear='#000' main='true'/>");
    Bitmap shot_;
};

TEST_F(Drawing, APictureCoversItsOwnShapeAboutItsPivot) {
    Build("<SpriteRenderer name='Disc' position='10 5' scale='4' image='shapes/disc' color='#ff8000'/>");
    Shoot();
    EXPECT_TRUE(Shows({10, 5}, 0xff8000));
    EXPECT_TRUE(Shows({11.9f, 5}, 0xff8000));
    EXPECT_TRUE(Shows({10, 3.1f}, 0xff8000));
    EXPECT_TRUE(Shows({12.1f, 5}, 0));
    EXPECT_TRUE(Shows({11.7f, 6.7f}, 0));
}

TEST_F(Drawing, RenderersSortTintAndBlend) {
    const auto square = [](std::string_view kind, std::string_view fields) {
        return fmt::format("<{} name='Square' image='shapes/square' {}/>", kind, fields);
    };
    // Both squares lie on the same spot, so the colour tells which was drawn last and how it was
    // mixed. A larger z is further away, but a higher order wins over it. In "doubled" the tint
    // and the colour are multiplied and then doubled: 0x40 is 64, and times 1, .5 and .25 that
    // gives 128, 64 and 32, or 0x804020.
    const struct {
        std::string_view what;
        std::string first, second;
        float secondZ;
        uint32_t expected;
    } cases[] = {
        {"tree order", square("SpriteRenderer", "color='#f00'"), square("SpriteRenderer", "color='#0f0'"), 0, 0x00ff00},
        {"further", square("SpriteRenderer", "color='#f00'"), square("SpriteRenderer", "color='#0f0'"), 1, 0xff0000},
        {"order", square("SpriteRenderer", "color='#f00'"), square("Mesh", "order='1'"), 1, 0xffffff},
        {"disabled", square("SpriteRenderer", "color='#f00'"), square("Mesh", "enabled='false'"), 0, 0xff0000},
        {"alpha", square("SpriteRenderer", "color='#f00'"), square("SpriteRenderer", "color='0 0 1 .5'"), 0, 0x800080},
        {"additive", square("Mesh", "tint='#f00'"), square("Mesh", "tint='#00f' additive='true'"), 0, 0xff00ff},
        {"doubled", "", square("Mesh", "tint='#404040' color='1 .5 .25'"), 0, 0x804020},
        {"other layer", "", square("Mesh", "layer='UI'"), 0, 0},
    };
    for (const auto& c : cases) {
        const Ref<Object> first = Build(c.first), second = Build(c.second);
        second->SetPosition({0, 0, c.secondZ});
        Shoot();
        EXPECT_TRUE(Shows({0, 0}, c.expected)) << c.what;
        // An opaque picture is drawn with blending off, which takes a call of its own.
        EXPECT_LE(Graphics::Get().DrawCalls(), 2) << c.what;
        // All cases share one scene, so squares left on would show through in the next one.
        first->SetActive(false);
        second->SetActive(false);
    }
}

// The colour given to the group reaches the mesh below it and is doubled, so 0.5 comes out as full
// red. Switching the group off hides the mesh, though nothing was changed on the mesh itself.
TEST_F(Drawing, AGroupSwitchesAndColoursItsParts) {
    const auto group = Build("<MeshGroup/><Mesh name='Jaw' image='shapes/square'/>")->GetComponent<MeshGroup>();
    group->SetColor({0.5f, 0, 0});
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, 0xff0000));
    group->SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, 0));
}

TEST_F(Drawing, TurnedModelsFaceAboutKeepTheirOrderAndNeverVanish) {
    const Ref<Object> model = Build(R"(<Mesh name='Front' position='4 4 -1' image='shapes/square' tint='#f00'/>
                                       <Mesh name='Back' position='4 4 1' image='shapes/square' tint='#00f'/>)");
    // The wrapper is turned, so both squares swing about the origin from {4, 4}. Red must stay on
    // top even where a half turn would put it behind blue. At 90 degrees, where a flat picture
    // would be seen edge on, it still shows as if unturned, and at 100 it has flipped to the other
    // side. With {0, 180, 90} the turn about z comes first: {4, 4} goes to {-4, 4}, then back to
    // {4, 4}.
    const struct {
        Vec3 euler;
        Vec2 at;
    } cases[] = {{{0, 180, 0}, {-4, 4}}, {{0, 90, 0}, {4, 4}},   {{0, -85, 0}, {4, 4}}, {{0, 100, 0}, {-4, 4}},
                 {{-90, 0, 0}, {4, 2}},  {{0, 180, 90}, {4, 4}}, {{180, 0, 0}, {4, -4}}};
    for (const auto& c : cases) {
        model->SetLocalEuler(c.euler);
        Shoot();
        EXPECT_TRUE(Shows(c.at, 0xff0000)) << c.euler.x << ' ' << c.euler.y << ' ' << c.euler.z;
    }
}

TEST_F(Drawing, AScopeClipsFadesAndSortsWhatIsBelowIt) {
    const Ref<Object> panel =
        Build("<Mesh name='Actor' position='0 0 9' rotation='30' scale='30' image='shapes/square'/>");
    Build("<SpriteRenderer image='shapes/square' size='40' color='#00f'/>");
    // The panel is further away and built earlier than the blue square, so only its group brings
    // it to the front. Rectangles are a corner and a size: the two clips span -6 to 14 and -20 to
    // 6, and together leave -6 to 6.
    panel->AddComponent<TestScope>()->modify = [](DrawContext& context) {
        context.group = 1;
        context.alpha = 0.5f;
        context.ClipTo({-6, -6, 20, 20});
        context.ClipTo({-20, -20, 26, 26});
        context.hole = Rect{-2, -2, 4, 4};
    };
    Shoot();
    // The diagonal tells the two shapes apart. At 2.1 from the middle it is at about {-1.48,
    // -1.48}, inside the hole's rectangle and yet painted, so the hole is round with a radius of
    // 2; {-5.9, -5.9} is painted too, so the clip keeps its square corners. The panel's own turn
    // of 30 degrees tilts neither.
    for (const Vec2& side : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(-1, -1)}) {
        EXPECT_TRUE(Shows(glm::normalize(side) * 1.9f, 0x0000ff));
        EXPECT_TRUE(Shows(glm::normalize(side) * 2.1f, 0x8080ff));
        EXPECT_TRUE(Shows(side * 5.9f, 0x8080ff));
        EXPECT_TRUE(Shows(side * 6.1f, 0x0000ff));
    }
}

TEST_F(Drawing, ComponentsTakenOffAnObjectLeaveTheRestOfItDrawnAsBefore) {
    // A square with a fading scope of its own and a child; the scope goes first, then the square's own renderer.
    const Ref<Object> square = Build(R"(<SpriteRenderer name='Square' image='shapes/square' size='4' color='#00f'>
                                          <SpriteRenderer name='Dot' position='4 0' image='shapes/square' size='2'
                                                          color='#0f0'/>
                                        </SpriteRenderer>)")
                                   ->Find("Square");
    // The scope goes on the square itself and not on the wrapper, so that it shares its object
    // with a renderer and fades the child as well.
    const Ref<TestScope> scope = square->AddComponent<TestScope>();
    scope->modify = [](DrawContext& context) { context.alpha = 0.5f; };
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, 0x000080));
    EXPECT_TRUE(Shows({4, 0}, 0x008000));
    // The tick comes before the next picture so that the destroyed component is gone by then.
    scope->DestroyComponent();
    engine_.Tick();
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, 0x0000ff));
    EXPECT_TRUE(Shows({4, 0}, 0x00ff00));
    // The square now has nothing of its own to draw, but the way through it to its child must stay
    // open.
    square->GetComponent<SpriteRenderer>()->DestroyComponent();
    engine_.Tick();
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, 0));
    EXPECT_TRUE(Shows({4, 0}, 0x00ff00));
}

TEST_F(Drawing, WhatIsDrawnFollowsEveryChangeOfTheTree) {
    // What leads through the tree to the renderers is kept from one picture to the next, so each change of the tree
    // is drawn at once: left and right are two places, and a red and a blue square lie on each other on the right.
    const Ref<Object> test = Build(R"(<Object name='Left' position='-6 0'><Object name='Bare'/></Object>
                                      <Object name='Right' position='6 0'>
                                        <SpriteRenderer name='Red' image='shapes/square' size='2' color='#f00'/>
                                        <SpriteRenderer name='Blue' image='shapes/square' size='2' color='#00f'/>
                                      </Object>)");
    const Ref<Object> left = test->FindChild("Left"), right = test->FindChild("Right");
    const Ref<Object> bare = left->FindChild("Bare"), red = right->FindChild("Red");
    // Each case goes on from the scene the one before it left, so their order matters. Among
    // equals the later sibling is drawn on top: blue covers red at first, and red covers blue once
    // it has moved to index 1. Put under the left branch, red keeps its local place, so it lands
    // at -6 and covers the green square there.
    const struct {
        std::string_view what;
        std::function<void()> change;
        uint32_t onLeft, onRight;
    } cases[] = {
        {"as built", [] {}, 0, 0x0000ff},
        {"a renderer comes to a branch that had none",
         [&] {
             const Ref<SpriteRenderer> green = bare->AddComponent<SpriteRenderer>();
             green->SetImage("shapes/square");
             green->size = Vec2(2);
             green->SetColor(Color::Hex(0x00ff00));
         },
         0x00ff00, 0x0000ff},
        {"a branch is switched off", [&] { left->SetActive(false); }, 0, 0x0000ff},
        {"and on again", [&] { left->SetActive(true); }, 0x00ff00, 0x0000ff},
        {"siblings change places", [&] { red->SetSiblingIndex(1); }, 0x00ff00, 0xff0000},
        {"an object moves to another parent", [&] { red->SetParent(left.Get(), false); }, 0xff0000, 0x0000ff},
        {"an object is made", [&] { Build("<SpriteRenderer position='6 0' image='shapes/square' color='#fff'/>"); },
         0xff0000, 0xffffff},
        {"an object goes",
         [&] {
             red->Destroy();
             bare->Destroy();
             engine_.Tick();
         },
         0, 0xffffff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Shoot();
        EXPECT_TRUE(Shows({-6, 0}, c.onLeft));
        EXPECT_TRUE(Shows({6, 0}, c.onRight));
    }
}

TEST_F(Drawing, AShiftMovesAndShadesOnlyThePicture) {
    // A red figure, its child a step to the right, shifted up and back behind a green card that stands between.
    const Ref<Object> figure = Build(R"(<Mesh name='Body' scale='2' image='shapes/square' tint='#f00'>
                                          <Mesh name='Arm' position='1.5 0' image='shapes/square' tint='#f00'/>
                                        </Mesh>)");
    Build("<SpriteRenderer name='Card' position='0 3 1' image='shapes/square' color='#0f0'/>");
    const Ref<DrawShift> shift = figure->AddComponent<DrawShift>();
    // The body's scale of 2 puts the arm, at 1.5, 3 units to its right, and the arm must follow
    // each shift. The card stands at z 1: raised by 3 at z 0 the figure covers it, and pushed back
    // by 2 it goes behind. A shade of 0.5 turns 0xff into 0x80.
    const struct {
        Vec3 offset;
        float shade;
        Vec2 body, arm;
        uint32_t colour, onCard;
    } cases[] = {
        {{0, 0, 0}, 1, {0, 0}, {3, 0}, 0xff0000, 0x00ff00},
        {{0, 3, 0}, 1, {0, 3}, {3, 3}, 0xff0000, 0xff0000},
        {{0, 3, 2}, 0.5f, {0, 3}, {3, 3}, 0x800000, 0x00ff00},
        {{-4, -2, 0}, 0.5f, {-4, -2}, {-1, -2}, 0x800000, 0x00ff00},
    };
    for (const auto& c : cases) {
        shift->offset = c.offset;
        shift->shade = Color::Grey(c.shade);
        Shoot();
        const std::string what = fmt::format("{} {} {}", c.offset.x, c.offset.y, c.offset.z);
        // Looked at 0.9 below its middle, the raised body shows beneath the card and not behind
        // it.
        EXPECT_TRUE(Shows(c.body + Vec2(0, -0.9f), c.colour)) << what;
        EXPECT_TRUE(Shows(c.arm, c.colour)) << what;
        EXPECT_TRUE(Shows({0, 3}, c.onCard)) << what;
        // Where the arm really stands there must be nothing once it is drawn elsewhere; without an
        // offset that is its proper place.
        if (c.offset != Vec3(0)) {
            EXPECT_TRUE(Shows({3, 0}, 0)) << what;
        }
        // The objects themselves stay where they stand.
        EXPECT_EQ(figure->Position(), Vec3(0));
        EXPECT_EQ(figure->Find("Arm")->Position(), Vec3(3, 0, 0));
    }
    // The last offset is still set, so the arm is back at {3, 0} only because the shift is off.
    shift->SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Shows({3, 0}, 0xff0000));
}

TEST_F(Drawing, AClippedSpriteShowsItsPart) {
    // The whole sprite would span -10 to 10 and -2 to 2. The part is given in fractions from the
    // lower left corner, so a quarter of the width and the upper half leave -10 to -5 and 0 to 2.
    Build("<ClippedSprite image='shapes/square' size='20 4' clipRect='0 0.5 0.25 0.5'/>");
    Shoot();
    EXPECT_TRUE(Shows({-5.1f, 1}, 0xffffff));
    EXPECT_TRUE(Shows({-4.9f, 1}, 0));
    EXPECT_TRUE(Shows({-7, -1}, 0));
}

TEST_F(Drawing, TheGreyFadeTouchesOnlyItsOwnCamera) {
    Build(R"(<Camera depth='1' layers='UI'/>
             <Mesh name='World' position='-2 0' image='shapes/square' tint='#f00'/>
             <Mesh name='Hud' position='2 0' layer='UI' image='shapes/square' tint='#f00'/>)");
    // Full red turns to about 0.3 of 255, which is 0x4c in every channel. The second camera draws
    // the UI layer without the effect, so its red stays.
    camera_->AddComponent<GrayscaleEffect>()->strength = 1;
    Shoot();
    EXPECT_TRUE(Shows({-2, 0}, 0x4c4c4c));
    EXPECT_TRUE(Shows({2, 0}, 0xff0000));
}

TEST_F(Drawing, MovesAreInterpolatedButJumpsAreNot) {
    const Ref<Object> ball = Build("<Mesh image='shapes/square'/>");
    // This picture is needed though nothing is checked in it: it sets down the place the ball
    // later sets out from.
    Shoot(0.5f);
    engine_.Tick();
    ball->SetXY({4, 0});
    Shoot(0.5f);
    EXPECT_TRUE(Shows({2, 0}, 0xffffff));
    engine_.Tick();
    // A move of 24 units counts as a jump; mixed like the step before it, it would show at -8.
    ball->SetXY({-20, 0});
    Shoot(0.5f);
    EXPECT_TRUE(Shows({-20, 0}, 0xffffff));
}

TEST_F(Drawing, BetweenTicksWhatWasDrawnSetsOutFromWhereItWasDrawnAndWhatCameSinceFromWhereItStands) {
    const Ref<Object> ball = Build("<Mesh image='shapes/square'/>");
    Shoot(0.5f);
    // Moved and added after the picture and before the tick, then moved on in it.
    ball->SetXY({-10, 0});
    const Ref<Object> late = Build("<Mesh image='shapes/square'/>");
    late->SetXY({10, -8});
    engine_.Tick();
    ball->SetXY({4, 0});
    late->SetXY({10, -4});
    // The ball is halfway from the 0 it was drawn at to 4; from -10 it would show at -3. The late
    // one was never drawn, so it stands at its -4 and not halfway, at -6.
    Shoot(0.5f);
    EXPECT_TRUE(Shows({2, 0}, 0xffffff));
    EXPECT_TRUE(Shows({10, -4}, 0xffffff));
    EXPECT_FALSE(Shows({10, -6}, 0xffffff));
    // With no picture between two ticks, the scene is walked afresh.
    engine_.Tick();
    ball->SetXY({6, 0});
    engine_.Tick();
    ball->SetXY({10, 0});
    // Halfway from 6, where the last tick found it, to 10 is 8. A start from the first picture's 0
    // would give 5.
    Shoot(0.5f);
    EXPECT_TRUE(Shows({8, 0}, 0xffffff));
    EXPECT_FALSE(Shows({5, 0}, 0xffffff));
}

TEST_F(Drawing, AWindowOfAnyShapeIsFilledAndShowsTheSameMiddle) {
    // At 18 units the camera sees 16:9 of the street; a wider window sees further along it, a taller one more above
    // and below, and the street keeps its scale to the window's height or, when taller, its width.
    Camera::Main()->clear = Color::Hex(0x0000ff);
    camera_->SetXY({100, 0});
    Build("<Mesh name='Mark' position='116 9' image='shapes/square'/>");
    // The view never shrinks below 32 by 18 to each side. 2560 by 1080 keeps the 18 and sees 18 *
    // 2560 / 1080, or 128 / 3, across; 1024 by 768 keeps the 32 and sees 24 up.
    const struct {
        glm::ivec2 window;
        Vec2 half;  // What the camera sees to each side and above, in world units.
    } cases[] = {{{1280, 720}, {32, 18}}, {{2560, 1080}, {128 / 3.0f, 18}}, {{2400, 1080}, {40, 18}},
                 {{1024, 768}, {32, 24}}, {{1280, 800}, {32, 20}},          {{640, 640}, {32, 32}}};
    for (const auto& [window, half] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Graphics::Get().Open({.size = window, .vsync = false, .offscreen = true});
        Shoot();
        EXPECT_LT(glm::distance(Camera::Main()->HalfExtent(), half), 1e-3f);
        // The clear colour in two opposite corners shows that no bars are left at the edges.
        for (const glm::ivec2& corner : {glm::ivec2(0), window - 1}) EXPECT_EQ(Pixel(corner.x, corner.y), 0x0000ffu);
        const ScreenShape shape = Graphics::Get().Shape();
        const Vec2 mark = shape.ScreenToWindow(Camera::Main()->WorldToScreen({116, 9, 0}));
        EXPECT_EQ(Pixel(static_cast<int>(mark.x), static_cast<int>(mark.y)), 0xffffffu);
        // The mark is 16 units right of the camera: at 1280 by 720 that is 640 + 320 = 960, at 640
        // by 640 it is 320 + 160 = 480.
        EXPECT_NEAR(mark.x, window.x / 2.0f + 16 * window.x / (2 * half.x), 0.01f);
        const Vec3 world = Camera::Main()->ScreenToWorld({shape.WindowToScreen(mark), 0});
        EXPECT_LT(glm::distance(Vec2(world), {116, 9}), 1e-3f);
    }
}

TEST_F(Drawing, WhatStandsStillIsDrawnExactlyWhereItStandsBetweenTicks) {
    // Mixed with itself, a pose would wander by rounding from one picture to the next, and so would everything seen
    // by a camera that stands still.
    const Affine pose{{0.3f, 0.1f}, {-0.1f, 0.3f}, {1215.9f, 0.46f}};
    // Near 1215.9 neighbouring floats lie about 0.0001 apart, so mixing could easily miss by a
    // step; hence the exact comparison.
    PoseHistory history;
    history.Remember(pose);
    engine_.Tick();
    for (const float fraction : {0.1f, 0.3f, 0.7f, 0.9f})
        EXPECT_EQ(history.Towards(pose, fraction, 1), pose) << fraction;
}

TEST_F(Drawing, TextKeepsItsColoursWhenTheAtlasOverflowsInMidPicture) {
    // Hundreds of different huge glyphs are more than the atlas holds at once.
    std::string crowd;
    for (int i = 0; i < 256; ++i) {
        // The three bytes are one UTF-8 character, a different one for each i, and the zero ends
        // the string. The crowd stands at 20, away from both places that are checked.
        const char glyph[] = {'\xe4', static_cast<char>(0xb8 + i / 64), static_cast<char>(0x80 + i % 64), 0};
        crowd += fmt::format("<TextMesh name='G{}' position='20 0' size='16' text='{}'/>", i, glyph);
    }
    // The two marks take their colours in different ways: after [c] the green replaces the red of
    // the text, while without it yellow is multiplied with red and red remains. One comes before
    // the crowd and one after, so both sides of the overflow are seen.
    const Ref<Object> text =
        Build(fmt::format(R"(<TextMesh name='Before' position='-20 0' size='8' color='#f00' text='[c][00ff00]■'/>{}
                             <TextMesh name='After' position='-10 0' size='8' color='#f00' text='[ffff00]■'/>)",
                          crowd));
    Shoot();
    EXPECT_GT(Graphics::Get().DrawCalls(), 1);
    EXPECT_TRUE(Shows({-20, 0}, 0x00ff00));
    EXPECT_TRUE(Shows({-10, 0}, 0xff0000));

    // Gathered while the picture before it is still to be shown, as the window's loop does, the page can't be emptied
    // in mid-picture, nor anything painted before the hand-over. Twice: the page, emptied after the first, fills again.
    Graphics& graphics = Graphics::Get();
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        text->SetActive(false);
        graphics.Draw();
        const Bitmap before = graphics.GetDisplay().ReadPixels();
        text->SetActive(true);
        graphics.Gather();
        EXPECT_TRUE(graphics.GetDisplay().ReadPixels().bytes == before.bytes) << "painted before the hand-over";
        graphics.HandOver();
        // Shows reads the kept picture, so it has to be replaced by hand when Shoot isn't used.
        shot_ = graphics.GetDisplay().ReadPixels();
        EXPECT_GT(graphics.DrawCalls(), 1);
        EXPECT_TRUE(Shows({-20, 0}, 0x00ff00));
        EXPECT_TRUE(Shows({-10, 0}, 0xff0000));
    }
}

TEST_F(Drawing, APictureDrawnSmallShowsAtOnceAndSettlesOnTheCopyThatAShotShows) {
    // The puff's sides don't halve evenly, so the copy that stands in for it differs a little at first.
    Build(R"(<SpriteRenderer position='10 5' image='shapes/disc' color='#ff8000'/>
             <SpriteRenderer position='-10 -5' scale='0.5' image='fx/puff'/>)");
    Shoot();
    // A copy is needed, as the kept picture is overwritten below.
    const Bitmap settled = shot_;

    // A fresh atlas, drawn as the window draws.
    Graphics::Get().Open({.size = kScreenSize, .vsync = false, .offscreen = true});
    Graphics::Get().Draw();
    shot_ = Graphics::Get().GetDisplay().ReadPixels();
    EXPECT_TRUE(Shows({10, 5}, 0xff8000));
    EXPECT_TRUE(Shows({11.2f, 5}, 0));
    // If the first frame were already the settled one, the wait below would prove nothing.
    EXPECT_NE(shot_.bytes, settled.bytes);
    // The wait ends after 1000 frames, so a picture that never settles fails the last check and
    // doesn't hang the test.
    for (int frame = 0; frame < 1000 && shot_.bytes != settled.bytes; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Graphics::Get().Draw();
        shot_ = Graphics::Get().GetDisplay().ReadPixels();
    }
    EXPECT_EQ(shot_.bytes, settled.bytes);
}

TEST_F(Drawing, AMissingPictureIsReportedWithoutADisplay) {
    // The capture has to be in place before Build, as the first name is reported while the object
    // is made and the second by SetImage. Nothing here may take a picture, or the display would be
    // open at the end.
    const Log::Capture log;
    Build("<Mesh image='shapes/nothing'/>")->GetComponent<Mesh>()->SetImage("shapes/nowhere");
    EXPECT_TRUE(log.Contains("shapes/nothing"));
    EXPECT_TRUE(log.Contains("shapes/nowhere"));
    EXPECT_FALSE(Graphics::Get().IsOpen());
}

}  // namespace
