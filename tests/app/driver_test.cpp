#include "data/state/client_data_settings.h"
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
    };
    for (const auto& c : cases) {
        const auto date = DriverOptions::ParseDate(c.text);
        ASSERT_EQ(date.has_value(), c.sinceEpoch.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(std::chrono::duration_cast<seconds>(date->time_since_epoch()), *c.sinceEpoch) << c.text;
        }
    }
}

}  // namespace
