// Hands finished background work back to the main loop. Worker threads Post a callback; the app
// calls Poll once per frame, which runs the callbacks on the main thread in the order they were
// posted. This is how HTTP answers, shares and other slow work "complete on the main loop".
//
// - Post is thread-safe; Poll must be called from the main thread only.
// - Callbacks posted while Poll runs wait for the next Poll, so one frame's work is bounded.
// - The queue must outlive every service that posts to it (the app creates it first).
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace qb {

class MainThreadQueue {
  public:
    using Task = std::function<void()>;

    void Post(Task task);
    // Runs the callbacks posted before this call; returns how many ran. An exception escaping a
    // callback is caught and logged so it never crosses the frame loop.
    size_t Poll();
    size_t PendingCount() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

}  // namespace qb
