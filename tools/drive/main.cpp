#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"

namespace {

constexpr std::string_view kUsage =
    "usage: plonkfield-drive [--data DIR] [--seed N] [--size WxH] [--clock 2026-01-01T12:00:00] [--scene NAME] "
    "[--sound] [SCRIPT]\nThe clock takes a date from the years 1678 to 2261. The commands are listed in "
    "docs/driver.md.\n";

bool ApplyOption(std::string_view option, const std::string& value, DriverOptions& options) {
    if (option == "--data") {
        options.dataFolder = value;
    } else if (option == "--scene") {
        options.scene = value;
    } else if (int64_t seed = 0; option == "--seed" && Parse(value, seed)) {
        options.seed = seed;
    } else if (const auto sides = Split(value, "x"); option == "--size" && sides.size() == 2) {
        return Parse(sides[0], options.size.x) && Parse(sides[1], options.size.y) && options.size.x > 0 &&
               options.size.y > 0;
    } else if (const auto date = DriverOptions::ParseDate(value); option == "--clock" && date) {
        options.date = *date;
    } else {
        return false;
    }
    return true;
}

bool Run(const DriverOptions& options, std::istream& script) {
    Driver driver(options);
    bool allOk = true;
    for (std::string line; std::getline(script, line);) {
        const Driver::Answer answer = driver.Execute(line);
        if (!answer.json.empty()) std::cout << answer.json << std::endl;
        allOk &= answer.ok;
    }
    return allOk;
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    std::ifstream file;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--sound") {
            options.sound = true;
            continue;
        }
        if (!word.starts_with("--") && !file.is_open()) {
            file.open(word);
            if (file) continue;
        } else if (i + 1 < argc && ApplyOption(word, argv[++i], options)) {
            continue;
        }
        std::cerr << "plonkfield-drive: can't use \"" << word << "\"\n" << kUsage;
        return 2;
    }
    try {
        return Run(options, file.is_open() ? file : std::cin) && Log::Errors().empty() ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << "plonkfield-drive: " << fault.what() << "\n";
        return 1;
    }
}
