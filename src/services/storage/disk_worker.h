#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Runs writes that wait for the disk to settle them, one after another in the order given, on a thread of its own, so
/// that a tick never waits for them. The thread starts with the first job.
class DiskWorker {
public:
    DiskWorker() = default;
    /// Finishes every job given first.
    ~DiskWorker();
    DiskWorker(const DiskWorker&) = delete;
    DiskWorker& operator=(const DiskWorker&) = delete;

    void Post(std::function<void()> job);
    /// Returns once every job given so far is done.
    void Wait();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
