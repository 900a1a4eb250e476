// The analytics client for tests and for runs without a data folder: keeps every event in memory, and its
// start-up check gives a scripted result from a background thread, held back until released if asked.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/AnalyticsClient.h"

namespace hk {

class MemoryAnalyticsClient : public AnalyticsClient {
public:
    ~MemoryAnalyticsClient() override;

    void LogEvent(const Event& _event) override { events.push_back(_event); }
    void CheckDependencies(CheckDone _done) override;

    // The check waits (off the main thread) until ReleaseCheck is called.
    void HoldCheck();
    void ReleaseCheck();
    // Blocks until the last check has called its completion (release it first if it is held).
    void WaitForCheck();

    std::vector<Event> events;
    CheckResult checkResult{true, "Available"};
    int checksStarted = 0;

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::thread worker_;  // last: joined before the rest goes
};

}  // namespace hk
