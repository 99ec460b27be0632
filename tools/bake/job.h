#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

/// The three folders of a bake.
struct Folders {
    fs::path source;  ///< What people write.
    fs::path output;  ///< What the game reads. A file here that no job makes is removed.
    fs::path cache;   ///< The bake's own notes and scratch files; never installed.
};

/// One step that makes files out of files. It runs only when an output is missing, or when the bytes of an input, the
/// recipe or the bake itself have changed. Jobs run side by side on several threads.
struct Job {
    std::vector<fs::path> inputs;   ///< An error is reported against the first.
    std::vector<fs::path> outputs;  ///< At least one. Their folders exist by the time the job runs.
    std::function<void()> run;      ///< Throws a std::exception that says what is wrong.
    std::string recipe;             ///< Whatever else the outputs depend on, such as one entry of a larger file.
};
