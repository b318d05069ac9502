/*
 * Collects callbacks from other threads in a locked list and runs them in batches on the thread
 * that calls Poll.
 */
#include "platform/services/main_thread_queue.h"

#include <exception>
#include <string>

#include "platform/core/log.h"

namespace qb {

void MainThreadQueue::Post(Task task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Poll() {
    std::vector<Task> ready;
    {
        // Taking the whole list lets callbacks run unlocked, so a task may call Post without
        // deadlock; what it adds waits in the emptied list.
        std::lock_guard lock(mutex_);
        ready.swap(tasks_);
    }
    for (Task& task : ready) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("[queue] a completion callback threw: ") + e.what());
        } catch (...) {
            Log::Error("[queue] a completion callback threw");
        }
    }
    return ready.size();
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace qb
