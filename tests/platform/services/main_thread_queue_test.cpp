// Completions run on the thread that polls, in order, and never inside the frame that posted
// them while polling.
#include "platform/services/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/services/background_worker.h"

namespace qb {
namespace {

// Exercises the hand-over of callbacks between threads: Post stores them from anywhere, and Poll
// runs them on the caller's thread and returns how many it ran. The last test covers
// BackgroundWorker, whose destructor must block on a running job yet discard the ones still
// waiting.
TEST(MainThreadQueue, RunsPostsFromWorkersOnThePollingThreadInOrder) {
    MainThreadQueue queue;
    std::vector<int> seen;
    const auto pollingThread = std::this_thread::get_id();
    std::atomic<int> wrongThread{0};
    {
        std::vector<std::thread> workers;
        for (int w = 0; w < 4; ++w)
            workers.emplace_back([&, w] {
                for (int i = 0; i < 100; ++i)
                    queue.Post([&, w, i] {
                        if (std::this_thread::get_id() != pollingThread) ++wrongThread;
                        // Worker 2's post 37 is stored as 2037, so dividing by 1000 gives back the
                        // worker and the remainder its position. The vector needs no lock because
                        // callbacks are expected on one thread only.
                        seen.push_back(w * 1000 + i);
                    });
            });
        for (auto& t : workers) t.join();
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(queue.Poll(), 400u);
    EXPECT_EQ(wrongThread, 0);
    ASSERT_EQ(seen.size(), 400u);
    // Each worker's posts keep their order.
    std::vector<int> last(4, -1);
    for (int value : seen) {
        EXPECT_GT(value % 1000, last[value / 1000]);
        last[value / 1000] = value % 1000;
    }
}

TEST(MainThreadQueue, PostsMadeDuringPollWaitForTheNextOne) {
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        // If this ran in the same Poll, a callback that posts itself again could keep that Poll
        // from ever returning.
        queue.Post([&] { ++runs; });
    });
    EXPECT_EQ(queue.Poll(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.PendingCount(), 1u);
    EXPECT_EQ(queue.Poll(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, ThrowingCallbackDoesNotStopTheOthers) {
    MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("bad server answer"); });
    queue.Post([&] { after = true; });
    // The callback that threw still counts as run.
    EXPECT_EQ(queue.Poll(), 2u);
    EXPECT_TRUE(after);
}

TEST(BackgroundWorker, DestructionWaitsForTheRunningJobAndDropsQueuedOnes) {
    std::vector<int> order;
    std::atomic<bool> release{false}, started{false};
    // Declared outside the block because it must still be sleeping while the worker is destroyed;
    // joining it inside would let job 1 finish before the destructor starts.
    std::thread releaser;
    {
        BackgroundWorker worker(1);
        worker.Run([&] {
            started = true;
            while (!release) std::this_thread::yield();
            order.push_back(1);
        });
        // Job 1 spins until released, so this one is still waiting when destruction begins and
        // must never add its 2.
        worker.Run([&] { order.push_back(2); });
        while (!started) std::this_thread::yield();
        // Job 1 is released well after the destructor below has begun.
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            release = true;
        });
    }
    releaser.join();
    EXPECT_EQ(order, std::vector<int>{1});
}

}  // namespace
}  // namespace qb
