// The rewarded video advert of the ad manager: one advert object at a time, loaded again after every use
// or failure, shown on request, with the caller told whether the reward was earned. The network raises
// the advert's events on its own thread; each is handed to the main thread, where the handlers set the
// flags that the routines look at.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/AdvertNetwork.h"
#include "engine/routines/Routine.h"
#include "game/ads/Ads.h"

namespace Plumwick {

class PWRewarded {
public:
    enum class RewardType : int32_t { none = 0, skipAd = 1, coins30 = 2, cloudJumpRevive = 3 };
    using Callback = std::function<void()>;

    static constexpr const char* kNpaExtra = "npa";
    static constexpr const char* kRequestLog = "PW_ADVERT REWARDED -Consent = ";
    static constexpr const char* kNpaLog = " -NPA = ";
    // The reward may arrive up to this many ends of frame after the advert closed.
    static constexpr int kRewardFrames = 10;
    static constexpr double kNetworkCheckSeconds = 1.0;

    explicit PWRewarded(Ads::AdManager& _manager) : manager_(_manager) {}
    ~PWRewarded();
    PWRewarded(const PWRewarded&) = delete;
    PWRewarded& operator=(const PWRewarded&) = delete;

    // Run when an advert opens and after one closed; the game sets neither.
    Callback RewardedAdOpening;
    Callback RewardedAdClosing;
    RewardType lastVideoType = RewardType::none;
    bool earnedRewarded = false;
    bool adFinished = false;

    // Replaces the advert object with a new one for _key and loads it.
    void Create(const std::string& _key);
    // (Re)starts the reload: a new advert as soon as the network is reachable.
    void Load();
    bool IsReady() const;
    // Whether an advert was made, loaded or not.
    bool HasAdvert() const { return rewardedAd != nullptr; }
    // Shows the loaded advert; with none loaded, _onFail runs at once.
    void Show(RewardType _rewardType, Callback _onComplete, Callback _onFail);
    // (Re)starts the wait for the reward after the advert closed.
    void WaitForReward();
    void VideoComplete();
    void VideoFailed();
    // Whether a reload is waiting for the network, and how many adverts were made.
    bool ReloadWaiting() const { return m_ILoadRewardedAdvert.Running(); }

private:
    void AttachHandlers();
    void DetachHandlers();
    // A listener for the network's thread that hands _handler to the main thread, where it runs unless
    // the manager is gone or (for _thisAdvertOnly) this advert was replaced meanwhile.
    std::function<void()> OnMainThread(void (PWRewarded::*_handler)(), bool _thisAdvertOnly);
    // The shown advert is done with: its late reward can no longer count.
    void DropShownAdvert();
    void HandleAdFailedToLoad();
    void HandleAdOpening();
    void HandleAdFailedToShow();
    void HandleUserEarnedReward();
    void HandleAdClosed();

    hk::Routine LoadRewardedAdvert();
    hk::Routine WaitForRewardRoutine();
    hk::Routine WaitForFinish();

    Ads::AdManager& manager_;
    std::unique_ptr<hk::RewardedAdvert> rewardedAd;
    // The advert on screen, kept listening after a new one replaced it until its reward wait is over: its
    // reward may arrive after it closed.
    std::unique_ptr<hk::RewardedAdvert> shownAd_;
    bool showing_ = false;
    // Numbers the advert objects, so an event of a replaced one that is still on its way is dropped.
    std::shared_ptr<int> advertNumber_ = std::make_shared<int>(0);
    hk::RoutineHandle m_ILoadRewardedAdvert;
    hk::RoutineHandle m_IWaitForReward;
    hk::RoutineHandle finishWait_;
    Callback rewardedAdCompleteCallback;
    Callback rewardedAdFailedCallback;
};

}  // namespace Plumwick
