#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "engine/audio/loopback.h"
#include "engine/core/math.h"

class AudioDevice;

struct DriverOptions {
    /// The first and last years of a date that the clock holds: its nanoseconds since 1970 run out in 1677 and 2262.
    static constexpr int kFirstYear = 1678;
    static constexpr int kLastYear = 2261;
    /// The first and last moments of those years.
    static constexpr std::chrono::seconds kEarliest{-9214560000}, kLatest{9214646399};
    /// "2026-01-01T12:00:00", in UTC; nothing for a text of another form, a day that the calendar hasn't (such as the
    /// 30th of February) or a year out of that range.
    static std::optional<Clock::WallTime> ParseDate(const std::string& text);
    /// "1280x720", in pixels; nothing for a text of another form or a side smaller than a window can be.
    static std::optional<glm::ivec2> ParseSize(const std::string& text);

    /// Empty for a fresh temporary folder, which goes with the driver.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    /// 2026-01-01, at noon.
    Clock::WallTime date{std::chrono::seconds(1767268800)};
    std::string scene = GameOptions().firstScene;
    std::map<std::string, std::string> settings;
    /// Opens the sound device, so that what sound costs the tick is measured too; nothing the game does depends on it.
    /// While clips are being decoded ahead, ticks keep the pace of frames.
    bool sound = false;
    /// Writes the backups on a thread of their own, as the real game does, rather than at once.
    bool threadedDisk = false;
};

/// The real game on a virtual clock, with no window and, unless asked for, no sound, worked by commands of one line
/// each.
class Driver {
public:
    struct Answer {
        bool ok = true;
        /// One line; empty for a blank line or a comment.
        std::string json;
    };

    explicit Driver(DriverOptions options = {});
    ~Driver();

    Answer Execute(std::string_view line);

    void Tick();
    void Wait(float seconds);
    /// Runs ticks until the condition holds; false if it still doesn't after that long.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Press, a tick, release, a tick; in window pixels.
    void Tap(Vec2 pixels);

    /// The orderly quit, and a new start on the same data folder as many seconds later, rounded to a whole second.
    /// Fails, and leaves the game running, unless the clock then still stands within the years that it holds.
    void Relaunch(double secondsLater = 0);
    /// The orderly quit, and a new start on the same data folder at that date.
    void RelaunchAt(Clock::WallTime date);
    void Quit();
    bool IsRunning() const { return game_ && !game_->GetEngine().QuitRequested(); }

    const DriverOptions& Options() const { return options_; }
    /// Of each tick since the last call, in milliseconds: the real time that it took, and the time that the game's
    /// thread spent running it. On a machine with more work than cores, the first can be many times the second while
    /// the system runs something else on the game's core.
    struct TickTimes {
        std::vector<float> real, running;
    };
    TickTimes TakeTickTimes() { return std::exchange(tickTimes_, {}); }

    /// Called after each tick with that tick's sound, its channels interleaved.
    using Listener = std::function<void(std::span<const float> samples)>;
    /// Opens the loopback device, unless it is open already with the same channels and limiter, and hands every
    /// following tick's mix to `listener`, every clip sounding on the tick it was asked for, so that one seed and
    /// one script give the same sound every time. The device stays with the game until it quits.
    void Listen(Loopback loopback, Listener listener);
    void StopListening() { listener_ = nullptr; }
    /// Called after every tick from now on, across relaunches too.
    void WatchTicks(std::function<void()> watcher) { tickWatcher_ = std::move(watcher); }

private:
    void Launch();

    DriverOptions options_;
    bool temporaryFolder_;
    std::unique_ptr<Game> game_;
    TickTimes tickTimes_;
    std::chrono::steady_clock::time_point lastTick_;
    AudioDevice* loopback_ = nullptr;
    Loopback loopbackKind_;
    Listener listener_;
    std::function<void()> tickWatcher_;
};
