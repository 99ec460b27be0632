/*
 * Reads the options, runs the game in its window and turns the way it ended into an exit status: 0
 * for a normal end, 1 for an aborted start or an exception, 2 for a bad option. The signal handler
 * and the play loop share one flag, through which a signal becomes an orderly quit.
 */
#include <csignal>
#include <optional>
#include <random>

#include "app/game.h"
#include "app/play_loop.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"

namespace {

constexpr std::string_view kUsage = R"(Plonkfield: bat the zombies off your street.

Usage: plonkfield [--fullscreen] [--data DIR]
  --fullscreen  fill the screen
  --data DIR    keep saves and settings there, not in $XDG_DATA_HOME/plonkfield
  --version     print the version
  --help        print this
)";

// Of this type because a signal handler may safely write little else; the play loop reads it once
// for each picture.
volatile std::sig_atomic_t endSignalled = 0;

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    options.engine = {.seed = std::random_device()(), .headless = false};
    DisplayOptions display{.title = "Plonkfield", .icon = "plonkfield/icon"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Options are handled from left to right, so an unknown one before --help still ends with
        // status 2.
        if (option == "--help" || option == "--version") {
            fmt::print("{}", option == "--help" ? kUsage : "Plonkfield " PLONKFIELD_VERSION "\n");
            return 0;
        }
        if (option == "--fullscreen") {
            display.fullscreen = true;
        } else if (option == "--data" && i + 1 < argc) {
            // Steps over the folder so that the loop doesn't read it as an option. Whatever
            // follows is taken, even "--help".
            options.services.dataFolder = argv[++i];
        } else {
            // --data gets here only as the last argument, with no folder after it.
            fmt::print(stderr, "plonkfield: {} \"{}\"; see --help\n",
                       option == "--data" ? "a folder must follow" : "unknown option", option);
            return 2;
        }
    }

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { endSignalled = 1; });
    try {
        std::optional<std::string> fault;
        {
            Game game(options);
            Graphics::Get().Open(display);
            PlayInWindow(game.GetEngine(), [] { return endSignalled != 0; });
            // Copied out, as the engine that holds the reason is destroyed at the end of this
            // block.
            if (game.GetEngine().Aborted()) fault = game.GetEngine().AbortReason();
        }
        // Shown once the game is put away, as a request to quit ends the process while it shows.
        if (fault) {
            ShowStartupFault(display.title, fmt::format("Plonkfield can't start: {}", *fault));
            return 1;
        }
    } catch (const std::exception& fault) {
        fmt::print(stderr, "plonkfield: {}\n", fault.what());
        ShowStartupFault(display.title, fmt::format("Plonkfield can't start: {}", fault.what()));
        return 1;
    }
    return 0;
}
