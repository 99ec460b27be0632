/*
 * Posts jobs to a Worker and checks, after Wait, their order and the scheduling policy of the
 * thread that ran them.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include "engine/core/worker.h"

TEST(Worker, RunsItsJobsInTurnOnAThreadThatLetsTheGameGoFirst) {
    Worker worker;
    std::vector<int> done;
    int policy = -1;
    for (int job = 0; job < 3; ++job) worker.Post([&, job] { done.push_back(job); });
    // Zero asks about the calling thread, so the question has to be put from inside a job.
    worker.Post([&] { policy = sched_getscheduler(0); });
    worker.Wait();
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(policy, SCHED_BATCH);
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
}
