#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/observable/typed_observable.h"
#include "foundation/time/date_time.h"

namespace Kestrix {

struct ITime;

/// A nested pause and a game speed on the engine's time scale, a count of the time played, and a clock corrected by a
/// time server. The static operations work without an instance, on the device's clock.
class TimeManager : public Component {
public:
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
    static constexpr int SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
    static constexpr int MINUTES_PER_DAY = MINUTES_PER_HOUR * HOURS_PER_DAY;
    /// The server's time goes out of date after this many fetch intervals.
    static constexpr int EXPIRE_LIMIT = 5;

    /// Holds one pause at most.
    class PauseHandler {
    public:
        void Pause();
        void Resume();

    private:
        bool m_bRequested = false;
    };

    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    /// Pauses nest: time runs again when each has been resumed.
    static void PauseGame(bool bSilently = false);
    static void ResumeGame();
    /// Stops time whatever the pauses.
    static void TimeStop(bool bStop);
    /// The time scale is the product of these two, and is set at once, even during a pause.
    static void SetTimeBaseScale(float fSpeed);
    static void SetTimeScale(float timeScale);
    static bool isGamePaused();
    /// The time scale is 0, for whatever reason.
    static bool IsPaused();
    static bool& isTimeStoped();

    /// Seconds with the game in focus: in this run, and today across runs.
    static float focusedTime();
    static float focusedTimeToday();

    /// In UTC.
    static DateTime Now();
    static DateTime LocalNow();
    static DateTime GetTime() { return Now(); }
    static DateTime GetLocalTime() { return LocalNow(); }
    static bool isSyncedServerTime();
    static bool isFetchedFinished();
    static bool isExpiredServerTime();

    /// The game came back after more than `resumeTimeOut`.
    static EventEx::Type<>& onTimeOut();
    /// Asked whether coming back to the foreground may release the pause.
    static EventEx::Check<>& onCheckResume();
    static EventEx::Type<>& onPauseGame();
    static EventEx::Type<>& onResumeGame();
    static EventEx::Type<>& onGameSpeed();
    static EventEx::Type<>& onLocalDayPassed();
    static ObservableType::ObEncFloat& baseTimeScale();
    static ObservableType::ObEncFloat& playTimeScale();
    static ObservableType::ObEncInt& focusedSeconds();

    bool isFetching() const { return m_coFetchServerTime.IsRunning(); }
    /// Does nothing while a fetch is running.
    void FetchServerTime();
    void SetServerTime(DateTime newServerTime);

    /// Seconds.
    float fetchInterval = 600;
    float resumeTimeOut = 600;

private:
    using Parser = std::unique_ptr<ITime> (*)(std::string_view);

    Routine FetchFromEither();
    Routine Fetch(std::string uri, Parser parse);
    void UpdateClock() const;
    void CountFocusedTime();
    void OnAppPaused(bool bPaused);

    /// When the game last went to the background. Ticks stand still there, so an absence is measured on the device's
    /// clock.
    DateTime m_fApplicationPausedRealTime = DateTime::UtcNow();
    DateTime m_dateTimeLastUpdate;
    bool started_ = false;
    bool hasFocus_ = true;
    bool m_bFocusedNow = false;
    TimeSpan m_timeClientGap;
    TimeSpan m_timeLocalGap;
    RoutineHandle m_coFetchServerTime;
};

}  // namespace Kestrix
