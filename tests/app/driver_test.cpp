#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "support/game_test.h"

namespace {

using DriverTest = GameTest;

// A value that a tool sets is one that play could have left: through the game's setters and their bounds.
TEST_F(DriverTest, SetKeepsASavedValueWithinItsBounds) {
    const struct {
        const char* key;
        const char* value;
        const char* stored;
    } cases[] = {
        {"TotalGold", "-5", "0"},
        {"CollectGold", "-1", "0"},
        {"TotalGold", "1234", "1234"},
        {"TutorialNumber", "-1", "-1"},
        {"CurrentBatID", "BAT_L_4", "BAT_L_4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Do("set {} {}; expect saved/{} {}", c.key, c.value, c.key, c.stored);
    }
    EXPECT_FALSE(Execute("set CurrentBatID BAT_NONE").ok);
    EXPECT_FALSE(Execute("set TotalGold lots").ok);
}

TEST_F(DriverTest, OnceTheGameHasQuitOnlyARelaunchAnswersOk) {
    const auto refused = [&](const char* command) {
        const Answer answer = Execute(command);
        return !answer.ok && answer.json.find("the game has quit") != std::string::npos;
    };
    // The game's own quit, from the question that Escape asks.
    Do("key escape; wait 1");
    Execute("tap UIQuitPopup/MessageYesSprite");
    ASSERT_FALSE(IsRunning());
    for (const char* command : {"wait 1", "dump", "dump saved/TotalGold", "until MainLobbyScene", "key space"})
        EXPECT_TRUE(refused(command)) << command;

    Do("relaunch; until MainLobbyScene; quit");
    for (const char* command : {"wait 1", "dump"}) EXPECT_TRUE(refused(command)) << command;
    Do("relaunch; until MainLobbyScene; dump");
}

TEST(DriverOptions, TheClockTakesOnlyTheYearsThatItHolds) {
    using std::chrono::seconds;
    const struct {
        const char* text;
        std::optional<seconds> sinceEpoch;
    } cases[] = {
        {"2026-01-01T12:00:00", seconds(1767268800)},
        {"1970-01-01T00:00:00", seconds(0)},
        {"1678-01-01T00:00:00", seconds(-9214560000)},
        {"2261-12-31T23:59:59", seconds(9214646399)},
        {"1677-12-31T23:59:59", std::nullopt},
        {"2262-01-01T00:00:00", std::nullopt},
        {"9999-01-01T00:00:00", std::nullopt},
        {"-200-01-01T00:00:00", std::nullopt},
        {"soon", std::nullopt},
        // Days and times that the calendar hasn't, which it would move on into the next month, day or minute.
        {"2024-02-29T12:00:00", seconds(1709208000)},
        {"2026-02-29T12:00:00", std::nullopt},
        {"2026-02-30T00:00:00", std::nullopt},
        {"2026-04-31T00:00:00", std::nullopt},
        {"2026-01-01T23:59:60", std::nullopt},
        {"2026-01-01T12:00:00 and then some", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto date = DriverOptions::ParseDate(c.text);
        ASSERT_EQ(date.has_value(), c.sinceEpoch.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(std::chrono::duration_cast<seconds>(date->time_since_epoch()), *c.sinceEpoch) << c.text;
        }
    }
}

TEST(DriverOptions, TheSizeIsOneThatAWindowCanHave) {
    const struct {
        const char* text;
        std::optional<glm::ivec2> size;
    } cases[] = {
        {"1280x720", glm::ivec2(1280, 720)}, {"480x270", glm::ivec2(480, 270)}, {"2560x1080", glm::ivec2(2560, 1080)},
        {"479x270", std::nullopt},           {"480x269", std::nullopt},         {"100x100", std::nullopt},
        {"-1280x720", std::nullopt},         {"1280x", std::nullopt},           {"x720", std::nullopt},
        {"1280xx720", std::nullopt},         {"1280x720x2", std::nullopt},      {"wide", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DriverOptions::ParseSize(c.text), c.size) << c.text;
}

/// A day before the clock runs out.
class LateClock : public GameTest {
protected:
    LateClock() : GameTest({.date = *DriverOptions::ParseDate("2261-12-31T00:00:00"), .scene = "QuickStart"}) {}
};

// A relaunch that would take the clock past its years, or by no number at all, is refused, and the game plays on.
TEST_F(LateClock, ARelaunchKeepsTheClockWithinItsYears) {
    using std::chrono::seconds;
    const auto now = [] { return std::chrono::floor<seconds>(Clock::Now()).time_since_epoch(); };
    for (const char* later : {"1e8", "86401", "1e10", "-1e12", "nan", "inf", "-inf"}) {
        const std::string range = fmt::format(
            "relaunch takes seconds from {} to {}, which keep the clock within the "
            "years 1678 to 2261",
            (DriverOptions::kEarliest - now()).count(), (DriverOptions::kLatest - now()).count());
        const Answer answer = Execute(fmt::format("relaunch {}", later));
        EXPECT_FALSE(answer.ok) << later;
        EXPECT_NE(answer.json.find(range), std::string::npos) << answer.json;
        ASSERT_TRUE(IsRunning()) << later;
    }
    Do("relaunch {}", (DriverOptions::kLatest - now()).count());
    EXPECT_GE(now(), DriverOptions::kLatest);
    EXPECT_LT(now(), DriverOptions::kLatest + seconds(2));
    // At its very last second the clock can go no further, but back it can.
    EXPECT_FALSE(Execute("relaunch 1").ok);
    Do("relaunch -86400; until MainLobbyScene");
}

}  // namespace
