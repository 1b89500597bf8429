/*
 * Tests the queue that carries tasks from several threads to the one that drains it: their order,
 * which tasks one drain takes, and waiting with a time-out. The tests use the one shared queue, so
 * each drains it first to get rid of earlier tasks.
 */
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using engine::MainThreadQueue;

TEST(MainThreadQueue, RunsTasksOfSeveralThreadsInPostingOrderOnTheDrainingThread) {
    MainThreadQueue& queue = MainThreadQueue::shared();
    queue.drain();
    // Touched only inside tasks, which run during drain() on this thread, so it needs no lock.
    std::vector<std::pair<int, int>> ran; // (thread, sequence)
    bool wrongThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();

    const int threads = 6, perThread = 500;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
                queue.post([&, t, i] {
                    ran.emplace_back(t, i);
                    wrongThread |= std::this_thread::get_id() != mainThread;
                });
        });
    // Drain while the posters are still at work: nothing may be lost or reordered.
    std::size_t total = 0;
    while (total < static_cast<std::size_t>(threads * perThread)) {
        total += queue.drain();
        std::this_thread::yield();
    }
    for (auto& poster : posters)
        poster.join();
    // Catches tasks beyond the expected 6 * 500 = 3000, such as one queued twice.
    total += queue.drain();

    EXPECT_EQ(total, static_cast<std::size_t>(threads * perThread));
    ASSERT_EQ(ran.size(), total);
    // next[t] is the sequence number due from thread t. Only the order within a thread is checked,
    // since threads may interleave freely.
    std::vector<int> next(threads, 0);
    for (auto [t, i] : ran)
        EXPECT_EQ(i, next[t]++) << "thread " << t;
    EXPECT_FALSE(wrongThread);
}

TEST(MainThreadQueue, TasksPostedWhileDrainingWaitForTheNextDrain) {
    MainThreadQueue& queue = MainThreadQueue::shared();
    queue.drain();
    std::vector<int> ran;
    queue.post([&] {
        ran.push_back(1);
        queue.post([&] { ran.push_back(3); });
    });
    queue.post([&] { ran.push_back(2); });

    // A drain takes just the tasks waiting when it starts. Otherwise a task that posts itself
    // again would keep it from ever ending.
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.pending(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, AWaitEndsWithThePostOfAnotherThreadOrItsTimeOut) {
    MainThreadQueue& queue = MainThreadQueue::shared();
    queue.drain();
    EXPECT_FALSE(queue.waitForTask(std::chrono::milliseconds(1))) << "nothing waiting: the time-out ends the wait";

    // The post may come before the wait or during it, and both must give true; the ten seconds are
    // only an upper limit.
    std::thread poster([&] { queue.post([] {}); });
    EXPECT_TRUE(queue.waitForTask(std::chrono::seconds(10)));
    poster.join();
    // Waiting does not take the task, so it is still there for the drain below.
    EXPECT_TRUE(queue.waitForTask(std::chrono::milliseconds(0))) << "a waiting task answers at once";
    EXPECT_EQ(queue.drain(), 1u);
}

} // namespace
