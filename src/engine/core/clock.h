#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

/// The game's clocks, in seconds. They move only with ticks, so a run is the same on every machine.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    static constexpr float kTickSeconds = 1.0f / 60;
    /// A time summed from ticks is due this close to its mark: sixty rounded sixtieths must make a whole second.
    static constexpr float kSlackSeconds = 1e-4f;

    /// This tick's length under the time scale. It serves as frame time, smoothed frame time and physics step.
    static float Delta() { return state_.delta; }
    static float UnscaledDelta() { return kTickSeconds; }
    static double Time() { return state_.time; }
    /// Since start-up, whatever the time scale.
    static double UnscaledTime() { return state_.ticks / 60.0; }
    static int64_t Ticks() { return state_.ticks; }

    static float TimeScale() { return state_.scale; }
    /// Holds from the next tick on.
    static void SetTimeScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

    /// The date in UTC: the device's, or the virtual one, which runs with the ticks.
    static WallTime Now();
    /// Local time minus UTC at that moment; zero on the virtual clock.
    static std::chrono::seconds UtcOffset(WallTime at);
    /// Switches to the virtual date, or makes it jump.
    static void SetNow(WallTime now);

private:
    friend class Engine;

    static void Reset();
    /// While `waiting` (a movie is playing), scaled time stands still for the game.
    static void Advance(bool waiting);

    struct State {
        int64_t ticks;
        double time;
        float delta;
        float scale;
        std::optional<WallTime> virtualStart;
    };
    static State state_;
};
