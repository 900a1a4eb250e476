// The real main scene with the real HTTP client while the name server never answers: the region lookup's
// worker is held inside its name lookup by the test, and the frames go on regardless, and letting go of
// the client does not wait for the worker.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/platform/CurlHttpClient.h"
#include "game/ads/PWConsentForm.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

// Where the worker's name lookups wait until the test lets them go. A worker still held when the guard
// runs out goes on and says so, so a client that waits for its worker fails the test instead of hanging.
struct HeldLookup {
    static constexpr std::chrono::seconds kGuard{60};

    void Enter() {
        std::unique_lock lock(mutex);
        ++entered;
        changed.notify_all();
        if (!changed.wait_for(lock, kGuard, [this] { return released; })) guardRanOut = true;
    }
    bool WaitEntered() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kGuard, [this] { return entered > 0; });
    }
    void Release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int entered = 0;
    bool released = false;
    bool guardRanOut = false;
};

struct SilentNameServer : test::MainSceneRun {
    SilentNameServer() {
        rt.Platform().SetHttp(std::make_unique<hk::CurlHttpClient>(rt.Platform().MainThread(),
                                                                   [held = held] { held->Enter(); }));
    }
    ~SilentNameServer() override { held->Release(); }

    std::shared_ptr<HeldLookup> held = std::make_shared<HeldLookup>();
};

TEST_F(SilentNameServer, FramesGoOnAndLettingGoOfTheClientDoesNotWaitForTheLookup) {
    Open();
    ASSERT_TRUE(held->WaitEntered());
    // Thirty seconds of frames while the worker is stuck in the lookup: none waits for it, and the form
    // keeps to its one lookup at a time instead of starting a new one every second.
    rt.RunSeconds(30.0);
    EXPECT_EQ(rt.Platform().Http().InFlight(), 1u);
    EXPECT_FALSE(menus->consentMenu->downloadedEEALocation);

    // What the exit does to the client: it is destroyed, with its worker still held.
    rt.Platform().SetHttp(std::make_unique<hk::ScriptedHttpClient>(rt.Platform().MainThread()));
    const std::lock_guard lock(held->mutex);
    EXPECT_FALSE(held->guardRanOut);
    EXPECT_EQ(held->entered, 1);
}

}  // namespace
}  // namespace herd
