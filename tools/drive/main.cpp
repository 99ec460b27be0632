/*
 * Checks the command line, plays one script through a Driver line by line, and turns the outcome
 * into an exit status. A bad option ends the program with status 2 and the usage text before a
 * Driver is made. Otherwise the commands come from the named file, or from standard input if none
 * was named, and the status is 0 only if every command succeeded and the log holds no errors.
 */
#include <fstream>
#include <iostream>
#include <optional>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/render/display.h"

namespace {

constexpr std::string_view kUsage =
    "usage: plonkfield-drive [--data DIR] [--seed N] [--size WxH] [--clock 2026-01-01T12:00:00] [--scene NAME] "
    "[--sound] [SCRIPT]\nThe commands are listed in docs/driver.md.\n";

/// Sets the option, or answers what it takes.
std::optional<std::string> ApplyOption(std::string_view option, const std::string& value, DriverOptions& options) {
    if (option == "--data") {
        options.dataFolder = value;
    } else if (option == "--scene") {
        options.scene = value;
    } else if (option == "--seed") {
        int64_t seed = 0;
        if (!Parse(value, seed)) return "--seed takes a whole number";
        options.seed = seed;
    } else if (option == "--size") {
        const auto size = DriverOptions::ParseSize(value);
        if (!size) {
            return fmt::format("--size takes WIDTHxHEIGHT in pixels, from {}x{} up, as a window can't be smaller",
                               Display::kSmallestWindow.x, Display::kSmallestWindow.y);
        }
        options.size = *size;
    } else if (option == "--clock") {
        const auto date = DriverOptions::ParseDate(value);
        if (!date) {
            return fmt::format(
                "--clock takes a date that the calendar has, in UTC, as 2026-01-01T12:00:00, from the "
                "years {} to {}, which is as far as the game's clock reaches",
                DriverOptions::kFirstYear, DriverOptions::kLastYear);
        }
        options.date = *date;
    } else {
        return "there is no such option";
    }
    return std::nullopt;
}

bool Run(const DriverOptions& options, std::istream& script) {
    Driver driver(options);
    bool allOk = true;
    for (std::string line; std::getline(script, line);) {
        const Driver::Answer answer = driver.Execute(line);
        // Flushed after each answer, so a program that feeds commands through a pipe can read one
        // before it sends the next.
        if (!answer.json.empty()) std::cout << answer.json << std::endl;
        // A failed command doesn't end the script: later lines still run, and the failure is kept
        // for the exit status.
        allOk &= answer.ok;
    }
    return allOk;
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    std::ifstream file;
    const auto refuse = [](const std::string& what, std::string_view reason) {
        std::cerr << fmt::format("plonkfield-drive: can't use {}: {}\n", what, reason) << kUsage;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--sound") {
            options.sound = true;
        } else if (!word.starts_with("--")) {
            if (file.is_open()) return refuse('"' + word + '"', "only one script is played");
            file.open(word);
            if (!file) return refuse('"' + word + '"', "there is no such script");
        } else if (i + 1 == argc) {
            // An option that gets this far takes the next word as its value, whatever it looks
            // like: "--data --sound" names a folder "--sound".
            return refuse(word, "it needs a value");
        } else if (const std::string value = argv[++i]; const auto reason = ApplyOption(word, value, options)) {
            return refuse(fmt::format("{} \"{}\"", word, value), *reason);
        }
    }
    try {
        // Run has destroyed its Driver by the time the log is read, so errors logged during its
        // shutdown count too.
        return Run(options, file.is_open() ? file : std::cin) && Log::Errors().empty() ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << "plonkfield-drive: " << fault.what() << "\n";
        return 1;
    }
}
