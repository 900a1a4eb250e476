/*
 * Each check runs on its own thread, which sleeps while held_ is set and then calls the completion
 * on that same thread.
 */
#include "engine/platform/MemoryAnalyticsClient.h"

namespace hk {

MemoryAnalyticsClient::~MemoryAnalyticsClient() {
    ReleaseCheck();
    WaitForCheck();
}

void MemoryAnalyticsClient::WaitForCheck() {
    if (worker_.joinable()) worker_.join();
}

void MemoryAnalyticsClient::CheckDependencies(CheckDone _done) {
    // Assigning over a joinable std::thread would terminate the program, so a check that is still
    // held blocks this call.
    WaitForCheck();
    ++checksStarted;
    worker_ = std::thread([this, result = checkResult, done = std::move(_done)] {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            released_.wait(lock, [this] { return !held_; });
        }
        if (done) done(result);
    });
}

void MemoryAnalyticsClient::HoldCheck() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
}

void MemoryAnalyticsClient::ReleaseCheck() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
}

}  // namespace hk
