/*
 * Checks that movies, adverts and the leaderboard stop the game below them while they show, and
 * that the input which closes them doesn't reach it. A Bystander component plays the game's part
 * by counting its frames and noting input. Tests start an overlay through the services, tick the
 * engine, and read from the count whether the game moved on.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "services/adverts/advert_service.h"
#include "services/cloud/cloud_service.h"
#include "services/device/headless_device.h"
#include "services/movies/movie_player.h"
#include "services/preferences/preferences.h"
#include "services/services.h"
#include "support/temp_folder.h"

namespace {

/// Stands for the game below an overlay.
struct Bystander : Component {
    void OnFrame() override {
        ++frames;
        // Stays set once input has been seen, so one check at the end covers the whole test.
        sawInput |= Input::KeyDown(Key::Escape) || Input::TouchBegan();
    }

    int frames = 0;
    bool sawInput = false;
};

struct OverlayTest : testing::Test {
    // Ticks the engine once to find out, so each call also moves the overlay's time on by a frame.
    bool GameRuns() {
        const int before = game->frames;
        engine.Tick();
        return game->frames > before;
    }
    // Press and release both fall before a single tick, so the overlay has to notice a tap that is
    // over within one frame.
    void Tap() {
        Input::Press({640, 360});
        Input::Release();
        engine.Tick();
    }
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(Scene::Get().FindComponents<Label>(),
                                   [&](auto label) { return label->Text() == text; });
    }

    TempFolder folder;
    Engine engine;
    Services services{{folder.Path(), true}};
    Ref<Bystander> game = Object::Create("Game")->AddComponent<Bystander>();
};

TEST_F(OverlayTest, AMovieHoldsTheGameUntilItEndsOrIsSkipped) {
    folder.Write("movies/Short.xml", R"(<Object><Movie seconds="1"/></Object>)");
    Content::Mount(folder.Path());
    MoviePlayer::Play("Short.mp4");
    engine.Run(0.9f);
    EXPECT_EQ(game->frames, 0);
    // Makes 1.05 s in all, just past the movie's one second.
    engine.Run(0.15f);
    EXPECT_TRUE(GameRuns());

    MoviePlayer::Play("Short.mp4");
    EXPECT_FALSE(GameRuns());
    // The tick inside Tap ends the movie, and the game must not see that same touch.
    Tap();
    EXPECT_TRUE(GameRuns());
    EXPECT_FALSE(game->sawInput);

    const Log::Capture log;
    // A movie that can't be found is logged and skipped; it must not leave the game held.
    MoviePlayer::Play("Absent.mp4");
    engine.Tick();
    EXPECT_TRUE(log.Contains("Absent"));
    EXPECT_TRUE(GameRuns());
}

TEST_F(OverlayTest, AMoviesSoundsObeyTheStoredVolumeThatItNames) {
    folder.Write("movies/Loud.xml",
                 R"(<Object><Movie seconds="1" volume="AudioVolume"/><AudioSource volume="0.8"/></Object>)");
    Content::Mount(folder.Path());
    // The source's own 0.8 is multiplied by the stored volume: 0.5 gives 0.4 and 0 gives silence.
    // A stored 3 counts as 1 and gives 0.8, as does having nothing stored. That case comes first
    // because the preference stays set for the later ones.
    const struct {
        std::optional<float> stored;
        float heard;
    } cases[] = {{{}, 0.8f}, {0.5f, 0.4f}, {0, 0}, {3, 0.8f}};
    for (const auto& c : cases) {
        if (c.stored) Services::Prefs().SetFloat("AudioVolume", *c.stored);
        MoviePlayer::Play("Loud.mp4");
        const auto sources = Scene::Get().FindComponents<AudioSource>();
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_FLOAT_EQ(sources[0]->Volume(), c.heard) << c.stored.value_or(-1);
        // Lets the movie run out, so that the next round finds one audio source and not two.
        engine.Run(1.1f);
    }
}

TEST_F(OverlayTest, AnAdvertNeedsAPictureAndShowsUntilTapped) {
    std::string told;
    std::shared_ptr<InterstitialAdvert> advert;
    const auto loadAndShow = [&](const char* adUnit) {
        advert = Services::Adverts().CreateInterstitial(adUnit);
        advert->onFailedToLoad = [&](const std::string& message) { told += message; };
        advert->onLoaded = [&] { told += ", loaded"; };
        advert->onOpened = [&] { told += ", opened"; };
        advert->onClosed = [&] {
            advert.reset();
            told += ", closed";
        };
        advert->Load();
        engine.Tick();
        // Shown even if loading failed, in which case it must neither open nor hold the game.
        advert->Show();
    };
    loadAndShow("");
    EXPECT_TRUE(GameRuns());
    loadAndShow("overlay/medal");
    EXPECT_FALSE(GameRuns());
    Tap();
    EXPECT_TRUE(GameRuns());
    // The record shows order as well as content: the first advert only fails, and the second
    // loads, opens and closes.
    EXPECT_EQ(told, "no fill, loaded, opened, closed");
}

TEST_F(OverlayTest, TheLeaderboardShowsTheBestScoreUntilTheBackKey) {
    const std::string board = Services::Cloud().LeaderboardId("TOTAL_KILL");
    Services::Cloud().SubmitScore(board, 321);
    Services::Cloud().ShowLeaderboard(board);
    EXPECT_FALSE(GameRuns());
    EXPECT_TRUE(Shows("321"));
    // The key closes the board in the same tick, and the game must not take it for its own escape.
    Input::SetKey(Key::Escape, true);
    engine.Tick();
    EXPECT_TRUE(GameRuns());
    EXPECT_FALSE(game->sawInput);
}

TEST_F(OverlayTest, SharingCopiesAndSaysSoAndOnlyWebPagesOpen) {
    // Casting to a reference throws if another kind of device is in use, so the test stops here.
    auto& machine = dynamic_cast<HeadlessDevice&>(Services::Machine());
    machine.Share("321 zombies");
    EXPECT_EQ(machine.clipboard, "321 zombies");
    EXPECT_TRUE(Shows("Copied to the clipboard"));
    EXPECT_TRUE(GameRuns());
    // The notice goes by itself, and unlike the other overlays it lets the game run meanwhile.
    engine.Run(3);
    EXPECT_FALSE(Shows("Copied to the clipboard"));

    for (const char* address : {"", "file:///bin/sh", "--help", "https://example.org/"}) machine.OpenUrl(address);
    // The device records what it was asked to open, so the list shows that only the web page got
    // through.
    EXPECT_EQ(machine.openedAddresses, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
