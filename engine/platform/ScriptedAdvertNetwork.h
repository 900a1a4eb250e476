// The advert network for tests: nothing happens by itself. The test finishes the initialisation and
// raises each advert's events by hand, on its own thread, when it wants them to arrive.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/AdvertNetwork.h"

namespace hk {

class ScriptedAdvertNetwork : public AdvertNetwork {
public:
    // One advert the game made, as the test sees it; it outlives the game's advert object.
    struct Advert {
        std::string adUnitId;
        AdvertListenerSlot listeners;
        bool loaded = false;
        int loads = 0;
        int shows = 0;

        // Marks it loaded and raises loaded.
        void FinishLoading();
        void FailLoading();
        void RaiseOpening() { listeners.Raise(&RewardedAdvert::Listeners::opening); }
        void RaiseEarnedReward() { listeners.Raise(&RewardedAdvert::Listeners::earnedReward); }
        void RaiseClosed() { listeners.Raise(&RewardedAdvert::Listeners::closed); }
    };

    void Initialize(std::function<void()> _done) override;
    std::unique_ptr<RewardedAdvert> CreateRewarded(const std::string& _adUnitId) override;

    // Runs the initialisation's completion; false when none was asked for.
    bool FinishInitializing();
    int initializations = 0;
    // Every advert made, oldest first.
    std::vector<std::shared_ptr<Advert>> adverts;
    Advert* Latest() const { return adverts.empty() ? nullptr : adverts.back().get(); }

private:
    std::function<void()> initialized_;
};

}  // namespace hk
