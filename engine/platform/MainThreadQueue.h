// Work handed to the main thread from other threads: a service's worker posts a callback, and the runtime
// runs every posted callback at the start of its next frame, in the order they were posted. This is the one
// way a worker's news reaches the game.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace hk {

class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> _work);
    // Main thread: runs what was posted before the call; work posted while it runs waits for the next one.
    void Drain();
    // Any thread.
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace hk
