// The advert network the game's ad manager talks to: it initialises once, takes a configuration for every
// later request (the content rating, whether the player is a child, the test devices), and makes rewarded
// adverts that load with a request, report whether they are loaded and show full screen. An advert's six
// events are raised on the network's own thread; the game hands them to its main thread. Every load is
// recorded with the configuration and the extras it was asked with, so tests can read them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hk {

struct AdRequestConfiguration {
    enum class ChildDirected : int { Unspecified = -1, False = 0, True = 1 };
    std::string maxAdContentRating;  // "G", "PG", "T" or "MA"
    ChildDirected tagForChildDirectedTreatment = ChildDirected::Unspecified;
    std::vector<std::string> testDeviceIds;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdError {
    int code = 0;
    std::string domain;
    std::string message;
    std::string cause;
};

class RewardedAdvert {
public:
    // Each runs on the network's thread; any may be empty.
    struct Listeners {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const AdError&)> failedToShow;
        std::function<void()> earnedReward;
        std::function<void()> closed;
    };

    virtual ~RewardedAdvert() = default;
    // Replaces the listeners (empty ones detach them); once it returns no old listener runs any more.
    virtual void SetListeners(Listeners _listeners) = 0;
    virtual void Load(const AdRequest& _request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// Listeners shared between the main thread, which sets them, and the network's thread, which calls them:
// a call runs under the lock, so replacing them waits for one that is running.
class AdvertListenerSlot {
public:
    void Set(RewardedAdvert::Listeners _listeners) {
        const std::lock_guard lock(mutex_);
        listeners_ = std::move(_listeners);
    }
    template <class Pick, class... Args>
    void Raise(Pick _pick, const Args&... _args) {
        const std::lock_guard lock(mutex_);
        if (const auto& listener = listeners_.*_pick) listener(_args...);
    }

private:
    std::mutex mutex_;
    RewardedAdvert::Listeners listeners_;
};

class AdvertNetwork {
public:
    struct LoadRecord {
        std::string adUnitId;
        AdRequestConfiguration configuration;
        AdRequest request;
    };

    virtual ~AdvertNetwork() = default;
    // _done runs on the network's thread once it is ready.
    virtual void Initialize(std::function<void()> _done) = 0;
    virtual std::unique_ptr<RewardedAdvert> CreateRewarded(const std::string& _adUnitId) = 0;
    // The runtime's real-time clock, once a frame from the main thread.
    virtual void Tick(double /*_realNow*/) {}

    void SetRequestConfiguration(AdRequestConfiguration _configuration) {
        configuration_ = std::move(_configuration);
    }
    const AdRequestConfiguration& RequestConfiguration() const { return configuration_; }
    // Main thread.
    const std::vector<LoadRecord>& Loads() const { return loads_; }

protected:
    void RecordLoad(const std::string& _adUnitId, const AdRequest& _request) {
        loads_.push_back({_adUnitId, configuration_, _request});
    }

private:
    AdRequestConfiguration configuration_;
    std::vector<LoadRecord> loads_;
};

}  // namespace hk
