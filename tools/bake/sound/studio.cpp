/*
 * Turns sound work into runs of command-line tools that exchange files in one scratch folder.
 * Samples are written there as headerless floats, a tool reads them and leaves its result beside
 * them, and that result is read back into memory. The file names are fixed, so each step
 * overwrites the one before: although the methods are const, two calls on one object must not
 * overlap, and no two live objects may share a folder.
 */
#include "bake/sound/studio.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

#include "bake/files.h"

namespace {

constexpr const char* kVorbisQuality = "5";
/// How often a clip may be encoded again to bring its peak under the ceiling, and how far under.
constexpr int kEncodingPasses = 3;
constexpr float kEncodingMargin = 0.99f;

// Raw audio has no header, so rate, format and channels must be spelled out, and SoX applies such
// options to the file name that follows them. The same words serve for input and output.
Words RawFile(const fs::path& file, int channels) {
    return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), file};
}

Words Join(std::initializer_list<Words> lists) {
    Words all;
    for (const Words& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

/// Repeatable noise and stream numbers, no dither, only failures.
const Words kSox = {"sox", "-R", "-D", "-V1"};

}  // namespace

Studio::Studio(fs::path scratchFolder) : folder_(std::move(scratchFolder)) {
    fs::create_directories(folder_);
}

Studio::~Studio() {
    std::error_code error;
    // The overload with an error code does not throw, so a folder that can't be removed never ends
    // the program from a destructor.
    fs::remove_all(folder_, error);
}

// No shell is involved: each word reaches the tool as one argument, spaces and all. The pointers
// borrow from `command`, which outlives the spawn.
std::string Studio::Run(const Words& command) const {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const fs::path log = folder_ / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the opening of the log, or errors would go to the parent's output instead
    // of into the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("can't run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    waitpid(child, &status, 0);
    const std::string output = ReadFile(log);
    // The raw wait status is nonzero both for a failing exit code and for death by a signal.
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], output.substr(0, 400)));
    return output;
}

Words Studio::WriteInput(const Samples& samples) const {
    WriteFile(folder_ / "in",
              {reinterpret_cast<const char*>(samples.values.data()), samples.values.size() * sizeof(float)});
    return RawFile(folder_ / "in", samples.channels);
}

Samples Studio::ReadOutput(int channels) const {
    const std::string bytes = ReadFile(folder_ / "out");
    // Only whole floats count: 10 bytes would give 2 values, and the last 2 bytes would be
    // dropped.
    Samples samples{std::vector<float>(bytes.size() / sizeof(float)), channels};
    bytes.copy(reinterpret_cast<char*>(samples.values.data()), samples.values.size() * sizeof(float));
    return samples;
}

Samples Studio::Sox(Words input, int channels, const Words& effects) const {
    Run(Join({kSox, input, RawFile(folder_ / "out", channels), effects}));
    return ReadOutput(channels);
}

Samples Studio::Synthesise(const Words& chain) const {
    return Sox({"-r", std::to_string(kSampleRate), "-n"}, 1, chain);
}

Samples Studio::Apply(const Samples& input, const Words& effects) const {
    return Sox(WriteInput(input), input.channels, effects);
}

Samples Studio::Perform(const std::string& midi, bool reverb) const {
    WriteFile(folder_ / "in.mid", midi);
    // `-f` keeps the user's own FluidSynth settings out; loading only the samples in use saves seconds a run.
    Run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-C0", reverb ? "-R1" : "-R0",
         "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", folder_ / "out", PLONKFIELD_SOUNDFONT,
         folder_ / "in.mid"});
    return ReadOutput(2);
}

std::string Studio::AbcToMidi(const fs::path& abc) const {
    std::istringstream output(Run({"abc2midi", abc, "-o", folder_ / "tune.mid"}));
    std::string complaints;
    // Complaints are sought even after a successful exit, and gathered so that one run reports
    // them all.
    for (std::string line; std::getline(output, line);) {
        const bool wrongLength = line.find(" units") != line.npos || line.find("quarter notes long") != line.npos;
        if (line.starts_with("Error") || wrongLength) complaints += "\n  " + line;
    }
    if (!complaints.empty()) throw std::runtime_error("abc2midi says:" + complaints);
    return ReadFile(folder_ / "tune.mid");
}

void Studio::WriteOgg(Samples samples, const fs::path& file) const {
    for (int pass = 0;; ++pass) {
        Run(Join({kSox, WriteInput(samples), {"-t", "vorbis", "-C", kVorbisQuality, "--comment", "", file}}));
        const float peak = Sox({file.string()}, samples.channels, {}).Peak();
        if (peak <= kPeakCeiling || pass == kEncodingPasses) return;
        // The unencoded samples are scaled, so losses don't pile up from pass to pass. A decoded
        // peak of 0.66 gives 0.6 * 0.99 / 0.66 = 0.9.
        samples.Scale(kPeakCeiling * kEncodingMargin / peak);
    }
}
