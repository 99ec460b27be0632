/*
 * Checks the tally at two levels: the clipping arithmetic on bare polygons, and the counts
 * reported for rendered frames. The frame test builds a small scene from template text, takes four
 * tallies in a row and looks their counts up by a text key. The order of the frames matters,
 * because the expected counts change once the scenery is kept as a picture.
 */
#include "engine/render/pixel_tally.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/template.h"

namespace {

// The area is unsigned, so winding must not turn it negative. The corner triangle's slanted side
// runs along x + y = 1 and halves the unit square, hence 0.5.
TEST(PixelTally, CountsOnlyWhatLiesInsideTheRectangle) {
    const Rect unit{0, 0, 1, 1};
    const struct {
        const char* what;
        std::vector<Vec2> polygon;
        double area;
    } cases[] = {
        {"inside", {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}, 0.25},
        {"over the whole", {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}, 1},
        {"half out, wound the other way", {{0.5f, 0}, {0.5f, 1}, {1.5f, 1}, {1.5f, 0}}, 0.5},
        {"a triangle over a corner", {{-1, 0}, {1, 0}, {-1, 2}}, 0.5},
        {"outside", {{2, 2}, {3, 2}, {3, 3}}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(PixelTally::AreaInside(c.polygon, unit), c.area, 1e-6) << c.what;
}

TEST(PixelTally, TellsWhatEachPictureCoversFromWhatTheFrameReallyPainted) {
    Engine engine;
    Graphics::Get().SetOffscreenSize({640, 360});
    Template::FromText(R"(
        <Object name='Test'>
          <Object name='Eye'><Camera clear='#203' main='true'/></Object>
          <Object name='Street'><Backdrop/><SpriteRenderer position='-40 -20 9' image='far/sky' size='80 40'/></Object>
          <Mesh name='Walker' position='3 -2 0' scale='5' image='shapes/disc' color='.3 .6 .2 .8'/>
        </Object>)")
        .Instantiate();
    std::vector<PixelTally> frames;
    for (int frame = 0; frame < 4; ++frame) frames.push_back(Graphics::Get().Tally());
    // Counts are in pixels. Dividing by 230400 makes them a share of the screen, so a tolerance of
    // 1e-3 allows about 230 pixels.
    constexpr double kScreen = 640.0 * 360;
    // A name that was not tallied gives a zero Count, so a check for 0 also passes when the entry
    // is absent.
    const auto count = [&](const PixelTally& tally, const std::string& what) {
        const auto found = tally.Counts().find(what);
        return found == tally.Counts().end() ? PixelTally::Count{} : found->second;
    };

    // The sky covers the screen once in every frame, whether it was painted or kept.
    for (const PixelTally& tally : frames) EXPECT_NEAR(count(tally, "Eye: scenery: far/sky").opaque / kScreen, 1, 1e-3);
    const double walker = count(frames[0], "Eye: shapes/disc").blended;
    EXPECT_GT(walker, 0);
    EXPECT_LT(walker, kScreen / 10);
    // Drawn afresh, the window gets the sky and the walker; once kept, the sky is painted into the kept picture, and
    // after that the window only gets the copy of it.
    EXPECT_NEAR(count(frames[0], "painted").opaque / kScreen, 1, 1e-3);
    EXPECT_NEAR(count(frames[0], "painted").blended, walker, 1);
    EXPECT_NEAR(count(frames[2], "kept scenery: painted").opaque / kScreen, 1, 1e-3);
    EXPECT_EQ(count(frames[3], "kept scenery: painted").opaque, 0);
    EXPECT_NEAR(count(frames[3], "painted").opaque / kScreen, 1, 1e-3);
    EXPECT_NEAR(count(frames[3], "painted").blended, walker, 1);
}

}  // namespace
