#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Called first on each thread that takes work off the tick. Woken by the game's thread, such a thread would
/// otherwise often take that thread's core from it there and then, and hold the tick up for the whole of its job (a
/// piece of a tune to decode, a picture to shrink); now it waits for a core that the game's thread leaves.
void LetTheGameGoFirst();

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
