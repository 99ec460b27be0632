/*
 * Checks the game's clock and the values that run on it: server time, pauses, absences, daily
 * allowances and points that grow back. Tests of saved values play several launches in turn. Each
 * launch is a BareRun that starts at a chosen date and ends with its scope, while one TempFolder
 * outlives them all and carries the saves across. Clock::SetNow and engine ticks move time without
 * waiting; the server test alone sleeps, as its answers come over HTTP.
 */
#include "data/time/cloud_daily_value.h"
#include "data/time/cloud_gen_point.h"
#include "data/time/time_api.h"
#include "data/time/time_manager.h"
#include "data_run.h"
#include "services/http/http_client.h"
#include "support/local_server.h"

namespace {

using namespace Kestrix;
using namespace std::chrono_literals;
using Time = DataTest;

/// 2030-05-06 07:08:09 as the primary server gives it, and another time as the backup does.
constexpr const char* kPrimaryAnswer = R"({"currentFileTime": 135487552890000000})";
constexpr const char* kBackupAnswer = R"({"year":2031,"month":2,"day":3,"hours":4,"minutes":5,"seconds":6,"millis":7})";

Ref<TimeManager> AddTimeManager() {
    return Object::Create("Time")->AddComponent<TimeManager>();
}

TEST(TimeServers, OnlyAWholeValidAnswerIsATime) {
    // The number counts steps of 100 ns from 1601 in UTC. 135487552890000000 steps are 156814 days
    // and 25689 s, and those seconds make 07:08:09.
    EXPECT_EQ(TimePrimaryApi::Parse(kPrimaryAnswer)->UtcNow(), DateTime(2030, 5, 6, 7, 8, 9));
    EXPECT_EQ(TimePrimaryApi::Parse(R"({"currentFileTime": 0})")->UtcNow(), DateTime(1601, 1, 1));
    EXPECT_EQ(TimeBackupApi::Parse(kBackupAnswer)->UtcNow(), DateTime(2031, 2, 3, 4, 5, 6, 7));
    // Both parsers must refuse each text. 3000000000000000000 steps fit a signed 64-bit integer
    // but lead past the year 9999; 18000000000000000000 fits only an unsigned one. 30 February is
    // no date, and the last text lacks the time of day.
    for (const char* text :
         {"", "<html>", "[1]", R"({"error": "busy"})", R"({"currentFileTime": "1"})",
          R"({"currentFileTime": 3000000000000000000})", R"({"currentFileTime": 18000000000000000000})",
          R"({"year":2031,"month":2,"day":30,"hours":4,"minutes":5,"seconds":6,"millis":7})",
          R"({"year":2031,"month":2,"day":3})"}) {
        EXPECT_FALSE(TimePrimaryApi::Parse(text) || TimeBackupApi::Parse(text)) << text;
    }
}

TEST(TimeServers, TheClockFollowsThePrimaryThenTheBackupThenTheDevice) {
    LocalServer server;
    server.Answer("/primary", 200, kPrimaryAnswer);
    server.Answer("/backup", 200, kBackupAnswer);
    server.Answer("/failing", 500, kPrimaryAnswer);
    server.Answer("/confused", 200, R"({"error": "busy"})");
    server.NeverAnswer("/silent");
    // A valid body under status 500 must not count, nor a 200 whose body holds no time. In the
    // last row neither server helps, so the device's 2026 stays.
    const struct {
        const char *primary, *backup;
        int year;
    } cases[] = {{"/primary", "/backup", 2030},
                 {"/failing", "/backup", 2031},
                 {"/silent", "/backup", 2031},
                 {"/confused", "/missing", 2026}};

    for (const auto& c : cases) {
        const TempFolder folder;
        const Log::Capture log;
        BareRun run(folder, {{"TimePrimaryURL", server.Address(c.primary)},
                             {"TimeBackupURL", server.Address(c.backup) + "?key=hush"}});
        AddTimeManager();
        run.engine.Tick();
        EXPECT_EQ(TimeManager::Now().Year(), 2026) << "until an answer comes";
        // The sleeps give the requests real time between ticks. The wait ends after 30 s or a
        // little more, and the silent server must be given up within it.
        for (int ticks = 0; ticks < 10000 && !TimeManager::isFetchedFinished(); ++ticks) {
            std::this_thread::sleep_for(3ms);
            run.engine.Tick();
        }
        run.engine.Tick();
        EXPECT_TRUE(TimeManager::isFetchedFinished()) << c.primary;
        EXPECT_EQ(TimeManager::Now().Year(), c.year) << c.primary;
        EXPECT_EQ(TimeManager::isSyncedServerTime(), c.year != 2026) << c.primary;
        EXPECT_EQ(TimeManager::isExpiredServerTime(), c.year == 2026) << c.primary;
        // Falling back is no error, and the key in the backup's address must stay out of the log.
        EXPECT_TRUE(log.errors.empty() && !log.Contains("hush")) << c.primary;
    }
}

TEST_F(Time, PausesNestAndTheSpeedReturnsWithTheLast) {
    std::string events;
    TimeManager::onPauseGame().Add([&] { events += "P"; });
    TimeManager::onResumeGame().Add([&] { events += "R"; });
    TimeManager::SetTimeBaseScale(0.5f);
    TimeManager::SetTimeScale(3);

    TimeManager::PauseHandler holder;
    holder.Pause();
    holder.Pause();
    TimeManager::PauseGame();
    TimeManager::TimeStop(true);
    TimeManager::TimeStop(false);
    holder.Resume();
    holder.Resume();
    // The holder has resumed as often as it paused and the time stop is lifted, so PauseGame alone
    // still holds the speed at 0. Once that ends, the speed is base times scale, 0.5 * 3 = 1.5.
    EXPECT_EQ(Clock::TimeScale(), 0);
    TimeManager::ResumeGame();
    TimeManager::ResumeGame();
    EXPECT_EQ(Clock::TimeScale(), 1.5f);

    TimeManager::PauseGame(true);
    TimeManager::TimeStop(true);
    TimeManager::ResumeGame();
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_EQ(events, "PRR");
}

TEST_F(Time, OnlyALongAbsenceTimesOut) {
    AddTimeManager();
    bool timedOut = false;
    TimeManager::onTimeOut().Add([&] { timedOut = true; });
    // One second to either side of the 600 s limit. The short absence must come first, because
    // timedOut is never set back.
    for (const auto absence : {599s, 601s}) {
        run.engine.Tick();
        run.engine.SetForeground(false);
        EXPECT_TRUE(TimeManager::isGamePaused());
        Clock::SetNow(Clock::Now() + absence);
        run.engine.SetForeground(true);
        EXPECT_FALSE(TimeManager::isGamePaused());
        EXPECT_EQ(timedOut, absence > 600s);
    }
}

TEST(FocusedTime, AddsUpAcrossLaunchesUntilTheDayChanges) {
    const TempFolder folder;
    // The offsets count from kNoon. The first two launches share a day and add up, 5 + 5 = 10; the
    // third falls on the next day and begins again at 5.
    for (const auto& [later, today] : {std::pair(0h, 5), {1h, 10}, {24h, 5}}) {
        BareRun run(folder, {}, kNoon + later);
        AddTimeManager();
        run.engine.Run(5);
        EXPECT_NEAR(TimeManager::focusedTimeToday(), today, 0.3);
    }
}

TEST(DailyValues, ResetAtMidnightButNotAtALaunch) {
    const TempFolder folder;
    // Noon, 23:00 and 01:00 of the next day. Each launch spends one, so 2 of 3 are left at 23:00,
    // and after midnight there are 3 again, not 1.
    for (const auto& [later, left] : {std::pair(0h, 3), {11h, 2}, {13h, 3}}) {
        BareRun run(folder, {}, kNoon + later);
        CloudSave::CloudDailyObEncInt keys("Keys", PersistenceType::Latest, 0, 3, &DateTime::Now, 60);
        // Comes before the data managers exist and must not put the default over the save, or the
        // second launch would find 3 instead of 2.
        keys.Update();
        run.AddDataManagers();
        run.engine.Tick();
        keys.Update();
        EXPECT_EQ(keys.value(), left);

        keys.SetValue(keys.value() - 1);
        run.engine.Run(10);
        keys.Update();
        EXPECT_NEAR(keys.remainCoolSec(), 50, 0.01);
    }
}

TEST(ClockSetBack, NeitherRefillsADailyAllowanceNorGrowsPointsNorStretchesACooldown) {
    const struct {
        const char* name;
        Clock::WallTime back;
    } cases[] = {
        {"a day", kNoon - 24h},
        {"three years", kNoon - 3 * 8766h},
        {"to 1970", Clock::WallTime{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto launch = [&](Clock::WallTime date, auto&& play) {
            BareRun run(folder, {}, date);
            CloudSave::CloudDailyObEncInt keys("Keys", PersistenceType::Latest, 0, 3, &DateTime::Now, 60);
            CloudSave::CloudGenPoint lives("Lives", 5, 60, false);
            run.AddDataManagers();
            run.engine.Tick();
            keys.Update();
            lives.Update();
            play(keys, lives);
        };
        launch(kNoon, [](auto& keys, auto& lives) {
            keys.SetValue(keys.value() - 1);
            EXPECT_TRUE(lives.UsePoint(3));
        });
        // The spending now lies in the future. Reckoned plainly, the wait would grow by the whole
        // step back, so it is held to one interval of 60 s.
        launch(c.back, [](auto& keys, auto& lives) {
            EXPECT_EQ(keys.value(), 2) << "no other day's allowance";
            EXPECT_LE(keys.remainCoolSec(), 60);
            EXPECT_EQ(lives.point(), 2);
            EXPECT_EQ(lives.remainSeconds().Value(), 60);
        });
        // Put right again, 150 s after the points were spent.
        launch(kNoon + 150s, [](auto& keys, auto& lives) {
            EXPECT_EQ(keys.value(), 2);
            // 150 s hold two whole intervals, so 2 + 2 = 4, with 30 s of the third gone. The
            // launch at the wrong date must not have moved the saved start.
            EXPECT_EQ(lives.point(), 4);
            EXPECT_EQ(lives.remainSeconds().Value(), 30);
        });
    }
}

TEST_F(Time, PointsGrowBackOneACooldown) {
    CloudSave::CloudGenPoint lives("Lives", 5, 60, false);
    lives.Update();
    EXPECT_EQ(lives.point(), 5);
    EXPECT_FALSE(lives.UsePoint(6) || lives.UsePoint(0) || lives.AddPoint(-1));
    EXPECT_TRUE(lives.UsePoint(3));

    Clock::SetNow(Clock::Now() + 150s);
    lives.Update();
    EXPECT_EQ(lives.point(), 4);
    EXPECT_EQ(lives.remainSeconds().Value(), 30);
    // Leaves 3 points with 30 s of the interval to go, so 30 s later there are 4. A restarted
    // timer would still show 3.
    lives.UsePoint(1);
    Clock::SetNow(Clock::Now() + 30s);
    lives.Update();
    EXPECT_EQ(lives.point(), 4) << "a use below the maximum doesn't restart the timer";

    lives.AddPoint(10);
    lives.Update();
    EXPECT_EQ(lives.point(), 14);
    EXPECT_EQ(lives.remainTime(), 0);

    // A cooldown of 0 leaves no interval to divide by, and the points must still come out full.
    CloudSave::CloudGenPoint instant("Instant", 5, 0, false);
    instant.Update();
    EXPECT_EQ(instant.point(), 5);
}

}  // namespace
