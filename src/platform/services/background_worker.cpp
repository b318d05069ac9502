/*
 * Runs queued jobs on a fixed set of threads that share one deque, one mutex and one stop flag.
 * Run appends at the back and wakes a thread; WorkLoop takes from the front.
 */
#include "platform/services/background_worker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/log.h"

namespace qb {

BackgroundWorker::BackgroundWorker(int threadCount) {
    // A count of 0 or less still gives one thread, so queued jobs always have a taker.
    for (int i = 0; i < std::max(threadCount, 1); ++i)
        threads_.emplace_back([this] { WorkLoop(); });
}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void BackgroundWorker::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // Once destruction has begun, the job is dropped silently.
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundWorker::WorkLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs unlocked, so other threads can queue and take jobs meanwhile. An exception leaving
        // the thread would end the program.
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("[worker] a background job threw: ") + e.what());
        } catch (...) {
            Log::Error("[worker] a background job threw");
        }
    }
}

}  // namespace qb
