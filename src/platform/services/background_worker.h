// A few threads that run jobs off the main loop, in the order they were given. Services own one
// each; results go back through a MainThreadQueue.
//
// Destruction drops the jobs that have not started and waits for the running ones, so a job may
// borrow its owner's members for as long as it runs. Jobs must therefore finish promptly once
// their owner asks them to stop (the HTTP client aborts transfers for this).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qb {

class BackgroundWorker {
  public:
    explicit BackgroundWorker(int threadCount = 1);
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Run(std::function<void()> job);

  private:
    void WorkLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last member: started after the state above exists
};

}  // namespace qb
