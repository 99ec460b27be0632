#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <utility>

#include "app/game.h"
#include "app/tick_pacer.h"
#include "engine/core/log.h"
#include "engine/input/event_pump.h"
#include "engine/render/graphics.h"

namespace {

constexpr std::string_view kUsage = R"(Plonkfield: bat the zombies off your street.

Usage: plonkfield [--fullscreen] [--data DIR]
  --fullscreen  fill the screen
  --data DIR    keep saves and settings there, not in $XDG_DATA_HOME/plonkfield
  --version     print the version
  --help        print this
)";

/// How often the window is looked after while the game is in the background.
constexpr float kBackgroundWaitSeconds = 0.1f;
/// Keeps the loop from spinning where presenting doesn't wait for the screen.
constexpr std::chrono::microseconds kShortestFrame{4000};

volatile std::sig_atomic_t endSignalled = 0;

void Play(Engine& engine) {
    using RealClock = std::chrono::steady_clock;
    Graphics& graphics = Graphics::Get();
    EventPump events;
    TickPacer pacer;
    engine.Tick();
    for (auto last = RealClock::now(); !endSignalled && !events.CloseRequested() && !engine.QuitRequested();) {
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

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    options.engine = {.seed = std::random_device()(), .headless = false};
    DisplayOptions display{.title = "Plonkfield", .icon = "plonkfield/icon"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "--version") {
            fmt::print("{}", option == "--help" ? kUsage : "Plonkfield " PLONKFIELD_VERSION "\n");
            return 0;
        }
        if (option == "--fullscreen") {
            display.fullscreen = true;
        } else if (option == "--data" && i + 1 < argc) {
            options.services.dataFolder = argv[++i];
        } else {
            fmt::print(stderr, "plonkfield: {} \"{}\"; see --help\n",
                       option == "--data" ? "a folder must follow" : "unknown option", option);
            return 2;
        }
    }

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { endSignalled = 1; });
    try {
        Game game(options);
        Graphics::Get().Open(display);
        Play(game.GetEngine());
        if (game.GetEngine().Aborted()) return 1;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "plonkfield: {}\n", fault.what());
        return 1;
    }
    return 0;
}
