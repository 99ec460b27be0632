#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

/// Decodes short clips into device buffers on a thread of its own, so that a clip's first hearing doesn't decode it
/// on the tick: that takes half a millisecond and another for each second of sound. The device's context must be
/// current for as long as this lives, and no source may hold one of its buffers once it is gone.
class ClipDecoder {
public:
    struct Job {
        std::string name;
        std::filesystem::path file;
    };

    ClipDecoder();
    /// Stops the thread within a piece of the clip in hand, and deletes the buffers.
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    /// Has the thread decode these clips in turn after what it has in hand, passing over any that it has met before
    /// and any that turns out to be long enough to stream.
    void DecodeAhead(std::vector<Job> jobs);
    /// True if the clip's samples are ready; otherwise the thread decodes it next.
    bool Ask(Job job);
    /// The buffer of a short clip: ready, or decoded now. If the thread has the clip in hand, this waits for it.
    unsigned Take(const std::string& name);

    /// How many clips the thread has yet to reach or finish.
    int Pending() const;

private:
    enum class State { Queued, Decoding, Ready };
    struct Clip {
        State state = State::Queued;
        unsigned buffer = 0;
    };

    void Work(const std::stop_token& stop);
    /// Marks a clip decoded and wakes whoever waits for it.
    void Finish(const std::string& name, unsigned buffer);

    mutable std::mutex mutex_;
    /// Told of new work, and of a clip decoded.
    std::condition_variable_any changed_;
    std::deque<Job> queue_;
    std::map<std::string, Clip, std::less<>> clips_;
    // Last, so that it stops before what it uses goes.
    std::jthread worker_;
};
