#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>
#include <functional>

#include "engine/engine.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/grayscale_effect.h"
#include "engine/scene/template.h"

namespace {

/// The sky, a wheel and stars that move behind the skyline, and a cloud that drifts in front of it all, behind a
/// walker.
constexpr std::string_view kStreet = R"(
    <Object name='Eye'><Camera clear='#203' main='true'/><GrayscaleEffect enabled='false'/></Object>
    <Object name='Street'>
      <Backdrop/>
      <SpriteRenderer name='Sky' position='-40 -20 9' image='far/sky' size='80 40'/>
      <SpriteRenderer name='Wheel' position='-8 4 8' rotation='7' scale='1.3' image='far/wheel'/>
      <Repeat count='6'><SpriteRenderer name='Star${i}' position='${i*9 - 30} 12 8' image='far/star'/></Repeat>
      <SpriteRenderer name='Skyline' position='-30 -6 7' image='far/skyline'/>
      <SpriteRenderer name='Stand' position='10 -6 6' rotation='3' image='far/wheelstand' color='1 .8 .8 .7'/>
      <SpriteRenderer name='Cloud' position='0 8 5' rotation='-4' image='far/cloud'/>
    </Object>
    <Mesh name='Walker' position='3 -2 0' rotation='20' scale='5' image='shapes/disc' color='.3 .6 .2 .8'/>)";

struct Frame {
    std::string what;
    std::function<void(Object& test)> change;
};

class BackdropCacheTest : public testing::Test {
protected:
    /// How each frame is drawn and read back: as a shot; as a frame of the window's, its smaller pictures standing in
    /// as the driver's frames have them; or so too, but gathered before the frame before is read, and handed over
    /// after, as the window's loop does.
    enum class Drawn { kShot, kFrame, kAhead };

    /// Draws the frames one after another; with the backdrop unmarked, each is drawn afresh.
    std::vector<Bitmap> Play(const std::vector<Frame>& frames, bool marked, std::vector<float>* repainted = nullptr,
                             Drawn drawn = Drawn::kShot) {
        Engine engine;
        Graphics& graphics = Graphics::Get();
        graphics.SetOffscreenSize({640, 360});
        graphics.SetSteady(true);
        const Ref<Object> test =
            Template::FromText(fmt::format("<Object name='Test'>{}</Object>", kStreet)).Instantiate();
        test->FindChild("Street")->GetComponent<Backdrop>()->SetEnabled(marked);
        std::vector<Bitmap> shots;
        for (const Frame& frame : frames) {
            frame.change(*test);
            if (drawn == Drawn::kShot) {
                shots.push_back(graphics.Capture());
            } else if (drawn == Drawn::kFrame) {
                graphics.Draw();
                shots.push_back(graphics.GetDisplay().ReadPixels());
            } else {
                graphics.Gather();
                if (!shots.empty()) {
                    EXPECT_EQ(Differences(graphics.GetDisplay().ReadPixels(), shots.back()), 0)
                        << "gathering " << frame.what << " touched the picture before it";
                }
                graphics.HandOver();
                shots.push_back(graphics.GetDisplay().ReadPixels());
            }
            if (repainted) repainted->push_back(graphics.SceneryRepainted());
        }
        return shots;
    }

    /// Pixels that differ by more than `steps` in some channel.
    static int Differences(const Bitmap& a, const Bitmap& b, int steps = 0) {
        int pixels = 0;
        for (size_t i = 0; i < a.bytes.size(); i += 4) {
            bool differs = false;
            for (size_t channel = i; channel < i + 3; ++channel)
                differs |= std::abs(a.bytes[channel] - b.bytes[channel]) > steps;
            pixels += differs;
        }
        return pixels;
    }
};

TEST_F(BackdropCacheTest, KeptScenerySeenThroughEveryChangeIsTheSameToThePixelAsDrawnAfresh) {
    const auto still = [](Object&) {};
    const auto turn = [](std::string name, float degrees) {
        return [=](Object& test) { test.FindChild("Street/" + name)->SetLocalAngle(degrees); };
    };
    std::vector<Frame> frames = {{"first", still},
                                 {"still", still},
                                 {"kept", still},
                                 {"from what is kept", still},
                                 {"the wheel turns behind the skyline", turn("Wheel", 9)},
                                 {"and again", turn("Wheel", 11)},
                                 {"the walker moves", [](Object& test) {
                                      test.FindChild("Walker")->SetXY({-6, 1});
                                  }}};
    for (int frame = 0; frame < 40; ++frame) {
        frames.push_back({fmt::format("the cloud drifts {}", frame), [=](Object& test) {
                              test.FindChild("Street/Cloud")->SetXY({0.3f * frame, 8});
                          }});
    }
    frames.push_back({"the wheel turns while the cloud drifts", turn("Wheel", 14)});
    for (int frame = 0; frame < 3; ++frame) {
        frames.push_back(
            {fmt::format("the stars twinkle {}", frame), [=](Object& test) {
                 for (int star = 1; star <= 6; ++star) {
                     test.FindChild(fmt::format("Street/Star{}", star))->SetLocalAngle(10.0f * frame + star);
                 }
             }});
    }
    frames.push_back({"the grey fade", [](Object& test) {
                          const Ref<GrayscaleEffect> grey = test.FindChild("Eye")->GetComponent<GrayscaleEffect>();
                          grey->SetEnabled(true);
                          grey->strength = 0.6f;
                      }});
    frames.push_back({"faded and still", still});
    frames.push_back({"faded, the wheel turns", turn("Wheel", 20)});
    frames.push_back({"the camera moves", [](Object& test) { test.FindChild("Eye")->SetXY({2, 1}); }});
    frames.push_back({"and stops", still});
    frames.push_back(
        {"a part of the scenery goes", [](Object& test) { test.FindChild("Street/Stand")->SetActive(false); }});
    frames.push_back({"and the rest stands still", still});

    std::vector<float> repainted;
    const std::vector<Bitmap> kept = Play(frames, true, &repainted), afresh = Play(frames, false),
                              framed = Play(frames, true, nullptr, Drawn::kFrame),
                              ahead = Play(frames, true, nullptr, Drawn::kAhead);
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        EXPECT_EQ(Differences(kept[frame], afresh[frame]), 0) << frames[frame].what;
        EXPECT_EQ(Differences(ahead[frame], framed[frame]), 0) << frames[frame].what << ", gathered ahead";
    }
    // And the kept picture did spare the work: none of it was painted again while nothing moved, and only a part of
    // it where the wheel turned.
    EXPECT_EQ(repainted[3], 0);
    EXPECT_GT(repainted[4], 0);
    EXPECT_LT(repainted[4], 0.5f);
    EXPECT_EQ(repainted[frames.size() - 1], 0);
}

TEST_F(BackdropCacheTest, AGreyFadeThatDeepensEveryFrameFadesTheKeptSceneryAsItIsCopied) {
    const auto fade = [](float strength) {
        return [=](Object& test) {
            const Ref<GrayscaleEffect> grey = test.FindChild("Eye")->GetComponent<GrayscaleEffect>();
            grey->SetEnabled(true);
            grey->strength = strength;
        };
    };
    std::vector<Frame> frames = {{"first", [](Object&) {}}, {"still", [](Object&) {}}, {"kept", [](Object&) {}}};
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
        frames.push_back({fmt::format("the fade deepens {}", step), [=](Object& test) {
                              fade(static_cast<float>(step) / kSteps)(test);
                              test.FindChild("Walker")->SetXY({-6.0f + step, 1});
                              if (step == kSteps / 2) test.FindChild("Street/Wheel")->SetLocalAngle(9);
                          }});
    }
    for (int frame = 0; frame < 3; ++frame) frames.push_back({fmt::format("grey and still {}", frame), fade(1)});

    std::vector<float> repainted;
    const std::vector<Bitmap> kept = Play(frames, true, &repainted), afresh = Play(frames, false);
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        SCOPED_TRACE(frames[frame].what);
        // Faded as a whole rather than picture by picture, where pictures lie over one another, a pixel may round the
        // other way once or twice.
        EXPECT_EQ(Differences(kept[frame], afresh[frame], 2), 0);
    }
    EXPECT_EQ(Differences(kept.back(), afresh.back()), 0);
    // Through the fade the kept picture was copied, painted again only where the wheel turned; once the fade stood
    // still it was faded itself, at once, and then kept again.
    for (size_t frame = 3; frame < 3 + kSteps; ++frame) EXPECT_LT(repainted[frame], 0.5f) << frames[frame].what;
    EXPECT_EQ(repainted[3 + kSteps + 1], 1);
    EXPECT_EQ(repainted.back(), 0);
}

}  // namespace
