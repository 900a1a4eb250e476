/*
 * Callbacks gather in a vector under a mutex and run outside it, so one may post again without
 * deadlocking.
 */
#include "engine/platform/MainThreadQueue.h"

namespace hk {

void MainThreadQueue::Post(std::function<void()> _work) {
    if (!_work) return;
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(_work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        const std::lock_guard lock(mutex_);
        // The swap leaves posted_ empty for the next batch.
        work.swap(posted_);
    }
    for (auto& w : work) w();
}

size_t MainThreadQueue::Pending() const {
    const std::lock_guard lock(mutex_);
    return posted_.size();
}

}  // namespace hk
