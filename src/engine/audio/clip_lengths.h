#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/worker.h"

/// Reads the lengths of clips off their files on a thread of its own, so that a clip first heard in play doesn't
/// open its file on the tick, which a busy disk can hold up for a tenth of a second. It needs no sound device: the
/// ticks count every clip's length, heard or not.
class ClipLengths {
public:
    struct Job {
        std::string name;
        std::filesystem::path file;
    };

    ClipLengths() = default;
    /// Drops what is still waiting, after the file in hand.
    ~ClipLengths();
    ClipLengths(const ClipLengths&) = delete;
    ClipLengths& operator=(const ClipLengths&) = delete;

    /// Has the thread read these clips' lengths in turn, passing over any that it has read before.
    void ReadAhead(std::vector<Job> jobs);
    /// In seconds, at pitch 1, as `AudioClip::Length` counts it; nothing if the thread hasn't read it yet.
    std::optional<float> Find(const std::string& name) const;

    /// The length of the clip in this file, read off its pages or, failing that, as its decoder counts it.
    static float Read(const std::string& name, const std::filesystem::path& file);

private:
    mutable std::mutex mutex_;
    std::map<std::string, float, std::less<>> seconds_;
    std::atomic<bool> stopping_ = false;
    // Last, so that it stops before what it uses goes.
    Worker worker_;
};
