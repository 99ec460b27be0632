#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/current.h"
#include "engine/core/delegate.h"

struct EngineOptions {
    uint64_t seed = 1;
    /// The virtual date at start-up; without it the device's clock is read.
    std::optional<Clock::WallTime> date;
    /// Opens no window and no sound device.
    bool headless = true;
};

/// Owns the scene and the systems around it, and advances them in fixed ticks. One exists at a time.
class Engine : public Current<Engine> {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    const EngineOptions& Options() const { return options_; }

    /// Advances the game by 1/60 s.
    void Tick();
    /// As many ticks as make up that much unscaled time.
    void Run(float seconds);

    /// Tells the components that the game has left or regained the foreground.
    void SetForeground(bool foreground);
    /// Asks whoever runs the ticks to stop and call `Shutdown`.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Asks to quit because the game can't go on, so that the program ends as a failure.
    /// Ends the run at once, for a reason fit to show to the player.
    void Abort(std::string reason) {
        quitRequested_ = aborted_ = true;
        abortReason_ = std::move(reason);
    }
    bool Aborted() const { return aborted_; }
    const std::string& AbortReason() const { return abortReason_; }
    /// The orderly quit: quit hooks, then the destruction of every object. Call it while the services still exist.
    void Shutdown();

    /// Raised at the end of each tick, after the application hooks and after `Shutdown`: the moment to commit.
    Event<> Settled;

private:
    struct Systems;

    EngineOptions options_;
    std::unique_ptr<Systems> systems_;
    bool foreground_ = true;
    bool quitRequested_ = false;
    bool aborted_ = false;
    std::string abortReason_;
    bool shutDown_ = false;
};
