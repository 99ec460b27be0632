#include "app/play_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/tick_pacer.h"
#include "engine/engine.h"
#include "engine/input/event_pump.h"
#include "engine/render/graphics.h"

namespace {

/// How often the window is looked after while the game is in the background.
constexpr float kBackgroundWaitSeconds = 0.1f;
/// Keeps the loop from spinning where presenting doesn't wait for the screen.
constexpr std::chrono::microseconds kShortestFrame{4000};

}  // namespace

void PlayInWindow(Engine& engine, const std::function<bool()>& stop) {
    using RealClock = std::chrono::steady_clock;
    Graphics& graphics = Graphics::Get();
    EventPump events;
    TickPacer pacer;
    engine.Tick();
    for (auto last = RealClock::now(); !stop() && !events.CloseRequested() && !engine.QuitRequested();) {
        const bool wasInForeground = events.InForeground();
        events.Pump(wasInForeground ? 0 : kBackgroundWaitSeconds);
        engine.SetForeground(events.InForeground());

        const auto now = RealClock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        if (wasInForeground && events.InForeground()) {
            for (int due = pacer.Advance(elapsed.count()); due > 0 && !engine.QuitRequested(); --due) engine.Tick();
        }
        graphics.Draw(pacer.Fraction());
        graphics.GetDisplay().Present();
        std::this_thread::sleep_until(now + kShortestFrame);
    }
}
