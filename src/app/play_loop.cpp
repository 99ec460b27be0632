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
    Display& display = graphics.GetDisplay();
    EventPump events;
    TickPacer pacer;
    engine.Tick();
    // Each picture is handed over as soon as it can be, and the next ticks run and the next picture is gathered while
    // a software rasteriser paints it: one after the other, a large window's painting, a tick and the walk of the
    // scene would miss the frame. A picture is still shown only once it is painted, and the next one is handed over
    // only after that: the window has one picture to paint into.
    graphics.Draw(pacer.Fraction());
    display.HandOver();
    for (auto last = RealClock::now(); !events.CloseRequested() && !engine.QuitRequested();) {
        const bool wasInForeground = events.InForeground();
        events.Pump(wasInForeground ? 0 : kBackgroundWaitSeconds);
        engine.SetForeground(events.InForeground());

        const auto now = RealClock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        if (wasInForeground && events.InForeground()) {
            for (int due = pacer.Advance(elapsed.count()); due > 0 && !engine.QuitRequested(); --due) engine.Tick();
        }
        graphics.Gather(pacer.Fraction());
        display.Present();
        const bool stopping = stop();
        graphics.HandOver();
        if (stopping) break;
        std::this_thread::sleep_until(now + kShortestFrame);
    }
}
