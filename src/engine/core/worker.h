#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Runs jobs that would hold up a tick (writes that wait for the disk, pictures to shrink) one after another in the
/// order given, on a thread of its own. The thread starts with the first job.
class Worker {
public:
    Worker() = default;
    /// Finishes every job given first.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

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
