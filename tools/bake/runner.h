#pragma once

#include <map>
#include <mutex>
#include <set>

#include "bake/job.h"

/// Runs the jobs that are out of date, in parallel, and remembers between bakes what each was last made from.
class Runner {
public:
    explicit Runner(Folders folders);

    /// Returns once all have run. A job that fails is reported on standard error and does not stop the others.
    void Run(const std::vector<Job>& jobs);
    /// Removes the outputs that no job claimed and saves the notes. False if any job failed.
    bool Finish();

private:
    void RunIfStale(const Job& job);
    size_t Fingerprint(const Job& job) const;
    void Report(const Job& job, const std::string& problem);

    Folders folders_;
    size_t toolFingerprint_;
    std::map<fs::path, size_t> previous_;  ///< Fingerprints by a job's first output.
    std::map<fs::path, size_t> current_;
    std::set<fs::path> claimed_;
    std::mutex mutex_;
    bool failed_ = false;
};
