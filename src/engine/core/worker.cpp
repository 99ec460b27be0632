/*
 * Runs queued jobs in turn on a thread started on demand. One mutex guards the queue and flags,
 * and one condition variable tells `Run` of work and `Wait` of its completion.
 */
#include "engine/core/worker.h"

#include <pthread.h>
#include <sched.h>

void LetTheGameGoFirst() {
    // A thread of this kind never takes a core from another as it wakes; it still has its fair share of the time.
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Worker::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void Worker::Wait() {
    std::unique_lock lock(mutex_);
    // A running job has already left the queue, so `busy_` must be checked as well.
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void Worker::Run() {
    LetTheGameGoFirst();
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Empty here means stopping; jobs still queued are run first.
        if (jobs_.empty()) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked, a job may post another, but it must not call `Wait`, which would wait for
        // itself.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
