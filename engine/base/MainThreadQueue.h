#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread by other threads (the receive thread, HTTP
// completions, host callbacks). The director drains it once per frame.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    static MainThreadQueue& shared();

    // Any thread. Tasks run in the order they were posted.
    void post(Task task);
    // Main thread. Runs every task posted before the call, in posting order, and
    // returns how many ran. Tasks posted while draining (also by a running task)
    // wait for the next drain.
    std::size_t drain();
    // Any thread: tasks waiting.
    std::size_t pending() const;
    // Any thread: waits until a task is waiting (at once when one already is) or the time-out
    // passed; true when a task is waiting.
    bool waitForTask(std::chrono::milliseconds timeout) const;
    // Main thread: drops every waiting task without running it.
    void discardAll();

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable posted_;
    std::vector<Task> tasks_;
};

} // namespace engine
