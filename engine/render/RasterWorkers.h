#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A small fixed pool of threads that runs numbered pieces of one job: `run(count, work)` calls
// `work(i)` once for every i in 0..count-1, on the pool's threads and on the calling thread, and
// returns when every piece is done. Pieces are handed out in order, one at a time, so that an
// uneven piece does not hold up the others. One job at a time; the calling thread owns the pool.
class RasterWorkers {
public:
    // `threads` counts the calling thread: 1 runs everything on the caller.
    explicit RasterWorkers(int threads);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    int threads() const { return int(workers_.size()) + 1; }
    void run(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    void workerLoop();
    // Takes and runs pieces until none is left.
    void runPieces();

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t finished_ = 0;
    unsigned long long generation_ = 0;
    bool stopping_ = false;
};

} // namespace engine
