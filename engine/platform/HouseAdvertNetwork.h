// The game's own advert network: it has one advert, for the game itself, drawn in code. It initialises
// and loads on a worker thread a moment after it is asked (the moment is counted on the runtime's real-time
// clock, which the runtime hands it every frame), shows the advert full screen in the runtime's scene
// (HouseAdvertScreen) and raises every advert event from the worker thread, as a real network would.
#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/AdvertNetwork.h"
#include "engine/platform/HouseAdvertScreen.h"

namespace hk {

class Runtime;

class HouseAdvertNetwork : public AdvertNetwork {
public:
    // How long initialising and loading take.
    static constexpr double kReadySeconds = 0.5;
    static constexpr int kNotLoadedCode = 1;
    static constexpr const char* kNotLoaded = "the advert is not loaded";

    HouseAdvertNetwork(Runtime& _runtime, HouseAdvertScreen::Creative _creative);
    ~HouseAdvertNetwork() override;
    HouseAdvertNetwork(const HouseAdvertNetwork&) = delete;
    HouseAdvertNetwork& operator=(const HouseAdvertNetwork&) = delete;

    void Initialize(std::function<void()> _done) override;
    std::unique_ptr<RewardedAdvert> CreateRewarded(const std::string& _adUnitId) override;
    void Tick(double _realNow) override;
    // Waits, at most _limit of wall time, until the worker has run every job due by the clock it was last
    // told, so what they raise is on the main-thread queue; false when the limit passed first. For tests,
    // which run frames far faster than the worker may be given time on a busy machine.
    bool WaitUntilIdle(std::chrono::milliseconds _limit);

    class Worker;

private:
    Runtime& runtime_;
    HouseAdvertScreen::Creative creative_;
    std::shared_ptr<Worker> worker_;
};

}  // namespace hk
