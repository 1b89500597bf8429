/*
 * Spreads the numbered pieces of a job over waiting threads and the caller. run publishes the job
 * under the mutex and raises the generation, which wakes the workers; they and the caller then
 * take piece numbers from `next_` until none is left.
 */
#include "engine/render/RasterWorkers.h"

#include <algorithm>

namespace engine {

RasterWorkers::RasterWorkers(int threads) {
    const int extra = std::max(0, threads - 1);
    workers_.reserve(std::size_t(extra));
    for (int i = 0; i < extra; ++i)
        workers_.emplace_back([this] { workerLoop(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void RasterWorkers::run(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0)
        return;
    if (workers_.empty() || count == 1) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        count_ = count;
        next_ = 0;
        finished_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    runPieces();
    std::unique_lock<std::mutex> lock(mutex_);
    // Workers may still be inside their last pieces when the caller finds none left; returning
    // earlier could end the life of `work` under them.
    done_.wait(lock, [this] { return finished_ == count_; });
    work_ = nullptr;
}

void RasterWorkers::runPieces() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (work_ && next_ < count_) {
        const std::size_t piece = next_++;
        const std::function<void(std::size_t)>& work = *work_;
        lock.unlock();
        work(piece);
        lock.lock();
        if (++finished_ == count_)
            done_.notify_one();
    }
}

void RasterWorkers::workerLoop() {
    unsigned long long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Comparing generations, not waiting for a bare signal, lets a worker that was busy or
            // not yet waiting still notice a new job.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
        }
        runPieces();
    }
}

} // namespace engine
