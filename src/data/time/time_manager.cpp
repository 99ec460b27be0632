/*
 * Keeps the game's clock, its pauses and speed, and the time the player has had it in focus. A
 * fetch asks the primary server, then the backup, and falls back on the device's clock; what it
 * yields is kept as a gap to the device's clock, from which the current time is rebuilt on each
 * frame. Pauses are counted, while a time stop is a separate flag, and the clock's scale returns
 * only when both are over. The state lives outside the component, so the static methods work on it
 * without an instance and the next scene's manager carries on with it.
 */
#include "data/time/time_manager.h"

#include "data/persistence/prefs_value.h"
#include "data/time/time_api.h"
#include "engine/core/clock.h"
#include "engine/core/current.h"
#include "engine/scene/schema.h"
#include "foundation/time/date_time_extensions.h"
#include "services/http/http_client.h"
#include "services/services.h"
#include "services/settings/settings.h"

REGISTER_COMPONENT_AS(Kestrix::TimeManager, "TimeManager");

namespace Kestrix {

namespace {

struct Shared {
    EventEx::Type<> onTimeOut;
    EventEx::Check<> onCheckResume;
    EventEx::Type<> onPauseGame;
    EventEx::Type<> onResumeGame;
    EventEx::Type<> onGameSpeed;
    EventEx::Type<> onLocalDayPassed;
    ObservableType::ObEncFloat baseTimeScale{1};
    ObservableType::ObEncFloat playTimeScale{1};
    ObservableType::ObEncInt focusedSeconds;

    // Pauses not yet resumed. The game runs again when this returns to 0.
    int s_iPauseCount = 0;
    bool isTimeStoped = false;

    /// Seconds. A float would stop counting ticks after some days.
    double s_fFocusedTime = 0;
    /// What `s_fFocusedTime` was when the stored count of today was last right.
    double s_fFocusedTimeTodayStarted = 0;
    PrefsFloat s_fFocusedTimeToday{"PREFS_FOCUSED_TIME_TODAY", 0};
    PrefsLong s_lFocusedTimeSavedTime{"PREFS_FOCUSED_TIME_SAVED_TIME", 0};

    DateTime s_dateServerTime;
    DateTime s_dateLocalTime;
    PrefsDateTime s_dateLastFetched{"PREFS_LAST_FETCHED_SERVER_TIME", DateTime::MinValue};
    double s_fFetchedRealTime = 0;
    bool s_bSyncedServerTime = false;
    bool s_bFetchedFinished = false;
    bool s_bExpiredServerTime = false;
};

Shared& State() {
    return ShutdownScoped<Shared>();
}

// The two scales multiply: a base of 2 and a play scale of 1.5 run the game at 3.
void ApplyGameSpeed() {
    Clock::SetTimeScale(State().baseTimeScale.Value() * State().playTimeScale.Value());
}

}  // namespace

// The flag lets each handler hold one pause at most, so repeated calls don't upset the shared
// count, and a Resume without a Pause does nothing.
void TimeManager::PauseHandler::Pause() {
    if (!std::exchange(m_bRequested, true)) PauseGame(false);
}

void TimeManager::PauseHandler::Resume() {
    if (std::exchange(m_bRequested, false)) ResumeGame();
}

void TimeManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(fetchInterval, resumeTimeOut);
}

void TimeManager::OnStart() {
    m_dateTimeLastUpdate = StoredForm<DateTime>::ToValue(State().s_lFocusedTimeSavedTime).value_or(DateTime::MinValue);
    started_ = true;
    // Device time stands in until an answer comes, so that the gaps and both dates are set before
    // anything uses them.
    SetServerTime(DateTime::UtcNow());
    FetchServerTime();
}

void TimeManager::OnFrame() {
    Shared& state = State();
    // Focused time waits for the first fetch to end, so that the change of day is judged by the
    // settled clock.
    if (state.s_bFetchedFinished) {
        UpdateClock();
        if (hasFocus_) CountFocusedTime();
        if (!state.s_bSyncedServerTime) FetchServerTime();
    }
    if (Clock::UnscaledTime() > state.s_fFetchedRealTime + fetchInterval) FetchServerTime();
    // The age may be negative when the clock has gone back, hence the absolute value. The date is
    // stored between runs, and one never stored is so old that it counts as expired.
    const double age = (Now() - state.s_dateLastFetched.Value()).TotalSeconds();
    state.s_bExpiredServerTime = std::abs(age) > fetchInterval * EXPIRE_LIMIT;
}

void TimeManager::CountFocusedTime() {
    Shared& state = State();
    // The first frame after a return is left out, since its delta may span the whole time away.
    if (!std::exchange(m_bFocusedNow, false)) state.s_fFocusedTime += Clock::UnscaledDelta();
    const DateTime now = LocalNow();
    if (DateTimeExtensions::HasDayPassed(m_dateTimeLastUpdate, now)) {
        // Both steps are needed to bring today's total to 0: one drops the stored part, the other
        // what this run has added.
        state.s_fFocusedTimeToday.SetValue(0);
        state.s_fFocusedTimeTodayStarted = state.s_fFocusedTime;
        state.onLocalDayPassed.Call();
    }
    state.focusedSeconds.SetValue(static_cast<int>(state.s_fFocusedTime));
    m_dateTimeLastUpdate = now;
}

void TimeManager::OnDestroy() {
    // One that never started has not read the stored date, and would wipe it.
    if (!started_) return;
    Shared& state = State();
    // The total must be stored before the start moves, or the seconds since the last store would
    // be lost.
    state.s_fFocusedTimeToday.SetValue(focusedTimeToday());
    // What has just been stored must not be counted again by the next scene's manager.
    state.s_fFocusedTimeTodayStarted = state.s_fFocusedTime;
    state.s_lFocusedTimeSavedTime.SetValue(m_dateTimeLastUpdate.Ticks());
}

void TimeManager::OnApplicationPause(bool paused) {
    if (paused) {
        PauseGame(false);
    } else if (!onCheckResume() || onCheckResume()()) {
        ResumeGame();
    }
    OnAppPaused(paused);
}

void TimeManager::OnApplicationFocus(bool focused) {
    hasFocus_ = focused;
    OnAppPaused(!focused);
}

void TimeManager::OnAppPaused(bool bPaused) {
    if (bPaused) {
        m_fApplicationPausedRealTime = DateTime::UtcNow();
        return;
    }
    m_bFocusedNow = true;
    // A clock set back while paused counts as a long pause too.
    if (std::abs((DateTime::UtcNow() - m_fApplicationPausedRealTime).TotalSeconds()) <= resumeTimeOut) return;
    FetchServerTime();
    onTimeOut().Call();
}

void TimeManager::FetchServerTime() {
    if (!isFetching()) m_coFetchServerTime = StartRoutine(FetchFromEither());
}

Routine TimeManager::FetchFromEither() {
    // Each later source is asked only if the one before gave no valid answer. The finished flag is
    // set in any case, so a game without a network carries on with the device's time.
    co_await Fetch(TimePrimaryApi::Uri(), &TimePrimaryApi::Parse);
    if (!isSyncedServerTime()) co_await Fetch(TimeBackupApi::Uri(), &TimeBackupApi::Parse);
    if (!isSyncedServerTime()) SetServerTime(DateTime::UtcNow());
    State().s_bFetchedFinished = true;
}

Routine TimeManager::Fetch(std::string uri, Parser parse) {
    const auto request = Services::Http().Get(uri);
    while (!request->done) co_await NextFrame();

    const std::unique_ptr<ITime> answer = request->Succeeded() ? parse(request->body) : nullptr;
    // A failed fetch also clears an earlier success, which makes OnFrame try again.
    State().s_bSyncedServerTime = answer != nullptr;
    if (!answer) co_return;
    const DateTime time = answer->UtcNow();
    State().s_dateLastFetched.SetValue(time);
    State().s_fFetchedRealTime = Clock::UnscaledTime();
    SetServerTime(time);
}

void TimeManager::SetServerTime(DateTime newServerTime) {
    const DateTime deviceTime = DateTime::UtcNow();
    // If the server says 12:00:10 when the device says 12:00:00, the gap is 10 seconds and is
    // added to the device's clock from then on.
    m_timeClientGap = newServerTime - deviceTime;
    m_timeLocalGap = deviceTime.ToLocalTime() - deviceTime;
    UpdateClock();
}

void TimeManager::UpdateClock() const {
    State().s_dateServerTime = DateTime::UtcNow() + m_timeClientGap;
    // Built anew from the ticks so that the date is marked as local.
    State().s_dateLocalTime = DateTime((State().s_dateServerTime + m_timeLocalGap).Ticks(), DateTimeKind::Local);
}

void TimeManager::PauseGame(bool bSilently) {
    // Only the first pause stops the clock and may raise the event. One nested inside a silent
    // pause raises nothing, even if it isn't silent itself.
    if (++State().s_iPauseCount > 1) return;
    Clock::SetTimeScale(0);
    if (!bSilently) onPauseGame().Call();
}

void TimeManager::ResumeGame() {
    // A resume without a pause is ignored, so the count never drops below 0. After two pauses the
    // first resume leaves 1, and the game stays paused.
    if (!isGamePaused() || --State().s_iPauseCount > 0) return;
    if (!isTimeStoped()) ApplyGameSpeed();
    onResumeGame().Call();
}

void TimeManager::TimeStop(bool bStop) {
    if (std::exchange(isTimeStoped(), bStop) == bStop) return;
    if (bStop) {
        Clock::SetTimeScale(0);
    } else if (!isGamePaused()) {
        // During a pause the scale stays at 0, and the last ResumeGame restores the speed.
        ApplyGameSpeed();
    }
}

void TimeManager::SetTimeBaseScale(float fSpeed) {
    baseTimeScale().SetValue(fSpeed);
    ApplyGameSpeed();
}

void TimeManager::SetTimeScale(float timeScale) {
    playTimeScale().SetValue(timeScale);
    ApplyGameSpeed();
    onGameSpeed().Call();
}

bool TimeManager::isGamePaused() {
    return State().s_iPauseCount > 0;
}

// Looks at the clock itself, so it is also true during a time stop, unlike isGamePaused, which
// goes by the count.
bool TimeManager::IsPaused() {
    return Clock::TimeScale() == 0;
}

// Writing through this reference changes the flag alone; TimeStop also sets the clock.
bool& TimeManager::isTimeStoped() {
    return State().isTimeStoped;
}

float TimeManager::focusedTime() {
    return static_cast<float>(State().s_fFocusedTime);
}

// With 100 seconds stored, 40 focused in this run and a start at 10, today's total is 130.
float TimeManager::focusedTimeToday() {
    const Shared& state = State();
    return state.s_fFocusedTimeToday.Value() +
           static_cast<float>(state.s_fFocusedTime - state.s_fFocusedTimeTodayStarted);
}

// Once a fetch has finished, this is the date of the last UpdateClock and not a fresh reading, so
// calls between two updates agree.
DateTime TimeManager::Now() {
    return isFetchedFinished() ? State().s_dateServerTime : DateTime::UtcNow();
}

DateTime TimeManager::LocalNow() {
    return isFetchedFinished() ? State().s_dateLocalTime : DateTime::Now();
}

bool TimeManager::isSyncedServerTime() {
    return State().s_bSyncedServerTime;
}

bool TimeManager::isFetchedFinished() {
    return State().s_bFetchedFinished;
}

bool TimeManager::isExpiredServerTime() {
    return State().s_bExpiredServerTime;
}

EventEx::Type<>& TimeManager::onTimeOut() {
    return State().onTimeOut;
}

EventEx::Check<>& TimeManager::onCheckResume() {
    return State().onCheckResume;
}

EventEx::Type<>& TimeManager::onPauseGame() {
    return State().onPauseGame;
}

EventEx::Type<>& TimeManager::onResumeGame() {
    return State().onResumeGame;
}

EventEx::Type<>& TimeManager::onGameSpeed() {
    return State().onGameSpeed;
}

EventEx::Type<>& TimeManager::onLocalDayPassed() {
    return State().onLocalDayPassed;
}

ObservableType::ObEncFloat& TimeManager::baseTimeScale() {
    return State().baseTimeScale;
}

ObservableType::ObEncFloat& TimeManager::playTimeScale() {
    return State().playTimeScale;
}

ObservableType::ObEncInt& TimeManager::focusedSeconds() {
    return State().focusedSeconds;
}

}  // namespace Kestrix
