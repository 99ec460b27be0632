#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace {

/// Pictures of the street and the rooms drawn small, at two sizes each: every one of them needs two smaller copies at
/// once, and the copies are made one after another.
constexpr std::string_view kPictures[] = {"street/church", "street/museum", "street/station",     "street/factory",
                                          "street/palace", "far/dome",      "far/towers",         "clubhouse/lamp",
                                          "bus/body",      "bank/wall1",    "casino/wall",        "rooms/crypt_wall",
                                          "edge/pillar",   "edge/corner",   "street/bridgechain", "mine/wall"};

std::string SmallPictures() {
    std::string renderers;
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        const float x = -16.0f + 8.0f * static_cast<float>(i % 4), y = -6.0f + 5.0f * static_cast<float>(i / 4);
        renderers += fmt::format("<SpriteRenderer position='{} {} -1' scale='0.25' image='{}'/>", x, y, kPictures[i]);
        renderers +=
            fmt::format("<SpriteRenderer position='{} {} -1' scale='0.1' image='{}'/>", x + 4, y, kPictures[i]);
    }
    return fmt::format("<Object name='SmallPictures'>{}</Object>", renderers);
}

class DrawnFrames : public GameTest {
protected:
    DrawnFrames() : GameTest({.scene = "Studio"}) {}

    /// The street with those pictures drawn in a few frames one after another, each read back as it was drawn, then
    /// shot; unhurried, the copies are long made before the next frame.
    std::vector<Bitmap> Play(bool unhurried) {
        Do("relaunch");
        Template::FromText(SmallPictures()).Instantiate();
        Tick();
        std::vector<Bitmap> pictures;
        for (int frame = 0; frame < 4; ++frame) {
            Graphics::Get().Draw();
            pictures.push_back(Graphics::Get().GetDisplay().ReadPixels());
            if (unhurried) std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        pictures.push_back(Graphics::Get().Capture());
        return pictures;
    }
};

TEST_F(DrawnFrames, AreTheSameHoweverFastTheSmallerCopiesOfPicturesCome) {
    const std::vector<Bitmap> hurried = Play(false), unhurried = Play(true);
    for (const std::vector<Bitmap>* pictures : {&hurried, &unhurried}) {
        // The rough stand-ins show for two frames, then the copies that a shot shows.
        const Bitmap &standIns = pictures->front(), &shot = pictures->back();
        EXPECT_FALSE(standIns.bytes == shot.bytes);
        for (size_t frame = 1; frame + 1 < pictures->size(); ++frame) {
            EXPECT_TRUE((*pictures)[frame].bytes == (frame < 2 ? standIns : shot).bytes)
                << (pictures == &hurried ? "hurried" : "unhurried") << ", frame " << frame;
        }
    }
    ASSERT_EQ(hurried.size(), unhurried.size());
    for (size_t frame = 0; frame < hurried.size(); ++frame) {
        EXPECT_TRUE(hurried[frame].bytes == unhurried[frame].bytes) << "frame " << frame;
    }
}

}  // namespace
