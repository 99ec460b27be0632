/*
 * Decides which jobs are stale by comparing fingerprints with those noted by the last finished
 * bake, and shares the work among threads. The constructor loads the notes and deletes them, Run
 * may be called several times, and Finish comes last, as it removes whatever no Run has claimed.
 * The mutex guards the new notes and the failure flag; the old notes and the claims are only read
 * or changed outside the workers' writes.
 */
#include "bake/runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "bake/files.h"

namespace {

constexpr const char* kNotesFile = "fingerprints.txt";

size_t Hash(const std::string& bytes) {
    return std::hash<std::string>()(bytes);
}

}  // namespace

// The tool's own bytes are part of each fingerprint, so a rebuilt tool bakes everything again.
Runner::Runner(Folders folders) : folders_(std::move(folders)), toolFingerprint_(Hash(ReadFile("/proc/self/exe"))) {
    fs::create_directories(folders_.cache);
    std::ifstream notes(folders_.cache / kNotesFile);
    size_t fingerprint = 0;
    for (fs::path output; notes >> fingerprint >> output;) previous_[output] = fingerprint;
    // A bake that is cut short may leave half-written outputs, so the notes are good only once it has finished.
    fs::remove(folders_.cache / kNotesFile);
}

void Runner::Run(const std::vector<Job>& jobs) {
    std::vector<const Job*> queue;
    for (const Job& job : jobs) {
        bool unique = true;
        for (const fs::path& output : job.outputs) {
            fs::create_directories(output.parent_path());
            // Claims last across calls to Run, so a later batch can't overwrite an earlier one's
            // output either.
            if (claimed_.insert(output).second) continue;
            Report(job, output.filename().string() + " is already made from another source");
            unique = false;
        }
        // These point into the caller's vector, which lives until Run returns.
        if (unique) queue.push_back(&job);
    }

    std::atomic<size_t> next = 0;
    // Declared after the queue and the counter, so its threads are joined before those are
    // destroyed.
    std::vector<std::jthread> workers;
    // The thread count may be reported as 0, hence at least one.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            // Each worker takes the next index in one atomic step, so no job runs twice.
            for (size_t index = next++; index < queue.size(); index = next++) RunIfStale(*queue[index]);
        });
    }
}

bool Runner::Finish() {
    for (const fs::path& file : FilesUnder(folders_.output)) {
        if (!claimed_.contains(file)) fs::remove(file);
    }
    std::ofstream notes(folders_.cache / kNotesFile);
    // Failed jobs are absent from here, so the next bake runs them again.
    for (const auto& [output, fingerprint] : current_) notes << fingerprint << ' ' << output << '\n';
    return !failed_;
}

void Runner::RunIfStale(const Job& job) {
    try {
        const size_t fingerprint = Fingerprint(job);
        const auto last = previous_.find(job.outputs.front());
        // The notes know a job by its first output, so the others must be looked for on disk.
        const bool complete = std::ranges::all_of(job.outputs, [](const fs::path& file) { return fs::exists(file); });
        if (!complete || last == previous_.end() || last->second != fingerprint) job.run();
        // Taken only after the job has run, so that jobs don't wait for each other. It is released
        // before the catch block, where Report locks the same mutex.
        const std::scoped_lock lock(mutex_);
        current_[job.outputs.front()] = fingerprint;
    } catch (const std::exception& error) {
        Report(job, error.what());
    }
}

size_t Runner::Fingerprint(const Job& job) const {
    std::string parts = fmt::format("{} {}", toolFingerprint_, job.recipe);
    // The paths count as well as the bytes, so a renamed input also makes the job stale.
    for (const fs::path& input : job.inputs) parts += fmt::format(" {} {}", input.string(), Hash(ReadFile(input)));
    return Hash(parts);
}

void Runner::Report(const Job& job, const std::string& problem) {
    const std::scoped_lock lock(mutex_);
    const fs::path& file = job.inputs.empty() ? job.outputs.front() : job.inputs.front();
    fmt::print(stderr, "{}: error: {}\n", file.string(), problem);
    failed_ = true;
}
