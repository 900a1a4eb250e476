/*
 * Keeps a rewarded advert loaded ahead and tells the caller of Show whether the reward was earned.
 * Load waits for a network and calls Create; Show plays the advert and starts WaitForFinish,
 * which, once the advert closes, starts both the wait for the reward and the next load. The
 * advert's events reach the main thread through a queue, where the reward and close handlers only
 * set flags that these routines poll.
 */
#include "game/ads/PWRewarded.h"

#include "engine/core/Runtime.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/NetworkReachability.h"
#include "game/ads/AdManager.h"
#include "game/ads/VideoRewardHelper.h"
#include "game/ui/MenuManager.h"

namespace Plumwick {

namespace {

constexpr const char* kNpaPersonalised = "0";
constexpr const char* kNpaNotPersonalised = "1";
constexpr const char* kFailedToLoadLog = "PW_ADVERT REWARDED failed to load";

const char* TrueFalse(bool _value) { return _value ? "True" : "False"; }

hk::Runtime& RuntimeOf(Ads::AdManager& _manager) { return _manager.GetRuntime(); }

}  // namespace

PWRewarded::~PWRewarded() {
    DetachHandlers();
    DropShownAdvert();
}

void PWRewarded::Create(const std::string& _key) {
    // An advert that was shown is set aside with its listeners still attached, since its reward
    // may be reported after the next load has begun. The move leaves rewardedAd empty, so
    // DetachHandlers below does not touch it.
    if (showing_) {
        DropShownAdvert();
        shownAd_ = std::move(rewardedAd);
        showing_ = false;
    }
    DetachHandlers();
    rewardedAd.reset();
    // Has to change before AttachHandlers, which ties the failed-to-load listener to this number.
    ++*advertNumber_;
    rewardedAd = RuntimeOf(manager_).Platform().Adverts().CreateRewarded(_key);
    AttachHandlers();

    // Consent is read anew for every load: an answer given since the last one counts.
    const bool personalised = manager_.PersonalisedAllowed();
    const std::string npa = personalised ? kNpaPersonalised : kNpaNotPersonalised;
    hk::AdRequest request;
    request.extras[kNpaExtra] = npa;
    rewardedAd->Load(request);
    manager_.GetLog().Write(std::string(kRequestLog) + TrueFalse(personalised) + kNpaLog + npa);
}

// The returned function may be called on another thread, so it only posts. The checks wait until
// the queue runs the call: the manager and the advert number must still exist, and with
// _thisAdvertOnly the number must be unchanged, so a failure from advert 4 is dropped once advert
// 5 is made.
std::function<void()> PWRewarded::OnMainThread(void (PWRewarded::*_handler)(), bool _thisAdvertOnly) {
    hk::MainThreadQueue* queue = &RuntimeOf(manager_).Platform().MainThread();
    const hk::Ref<Ads::AdManager> manager(&manager_);
    const std::weak_ptr<int> current = advertNumber_;
    const int mine = *advertNumber_;
    return [queue, manager, current, mine, _handler, _thisAdvertOnly] {
        queue->Post([manager, current, mine, _handler, _thisAdvertOnly] {
            const auto number = current.lock();
            if (!manager || !number || (_thisAdvertOnly && *number != mine)) return;
            (manager->Rewarded().*_handler)();
        });
    };
}

void PWRewarded::AttachHandlers() {
    if (!rewardedAd) return;
    hk::RewardedAdvert::Listeners listeners;
    // Loaded: the advert object itself knows that it is loaded.
    auto failedToLoad = OnMainThread(&PWRewarded::HandleAdFailedToLoad, true);
    listeners.failedToLoad = [failedToLoad](const hk::AdError&) { failedToLoad(); };
    // This listener and the ones below also get through from an advert that Create has set aside;
    // tied to the number, its late reward would be lost.
    listeners.opening = OnMainThread(&PWRewarded::HandleAdOpening, false);
    auto failedToShow = OnMainThread(&PWRewarded::HandleAdFailedToShow, false);
    listeners.failedToShow = [failedToShow](const hk::AdError&) { failedToShow(); };
    listeners.earnedReward = OnMainThread(&PWRewarded::HandleUserEarnedReward, false);
    listeners.closed = OnMainThread(&PWRewarded::HandleAdClosed, false);
    rewardedAd->SetListeners(std::move(listeners));
}

void PWRewarded::DetachHandlers() {
    if (rewardedAd) rewardedAd->SetListeners({});
}

void PWRewarded::DropShownAdvert() {
    if (shownAd_) shownAd_->SetListeners({});
    shownAd_.reset();
}

void PWRewarded::Load() {
    m_ILoadRewardedAdvert = herd::MenuManager::Instance().StartRoutine(LoadRewardedAdvert());
}

hk::Routine PWRewarded::LoadRewardedAdvert() {
    while (!RuntimeOf(manager_).Platform().Network().Reachable())
        co_await hk::Wait::Seconds(kNetworkCheckSeconds);
    Create(Ads::AdsInstance().RewardedKey);
}

bool PWRewarded::IsReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

void PWRewarded::Show(RewardType _rewardType, Callback _onComplete, Callback _onFail) {
    rewardedAdCompleteCallback = std::move(_onComplete);
    rewardedAdFailedCallback = std::move(_onFail);
    // Both flags are cleared before playing, so a reward left from the last advert does not count.
    // When no advert is ready, _onFail is called before Show returns.
    earnedRewarded = false;
    adFinished = false;
    lastVideoType = _rewardType;
    if (auto* helper = RuntimeOf(manager_).Managers().Find<herd::VideoRewardHelper>())
        helper->lastVideoRewardType = _rewardType;
    if (IsReady()) {
        DropShownAdvert();
        showing_ = true;
        rewardedAd->Show();
        finishWait_ = manager_.StartRoutine(WaitForFinish());
    } else {
        VideoFailed();
    }
}

hk::Routine PWRewarded::WaitForFinish() {
    while (!adFinished) co_await hk::Wait::EndOfFrame();
    WaitForReward();
    Load();
    if (RewardedAdClosing) RewardedAdClosing();
}

void PWRewarded::WaitForReward() {
    m_IWaitForReward = herd::MenuManager::Instance().StartRoutine(WaitForRewardRoutine());
}

hk::Routine PWRewarded::WaitForRewardRoutine() {
    // The reward may arrive after the close, so it is looked for over kRewardFrames frames before
    // the showing counts as failed. The flag is cleared and the advert let go before the callback,
    // which may call Show again.
    for (int look = 1; look <= kRewardFrames; ++look) {
        co_await hk::Wait::EndOfFrame();
        if (earnedRewarded) {
            earnedRewarded = false;
            DropShownAdvert();
            VideoComplete();
            co_return;
        }
    }
    DropShownAdvert();
    VideoFailed();
}

void PWRewarded::VideoComplete() {
    // A copy is called, because the callback may call Show and so replace the member while it
    // runs.
    if (Callback done = rewardedAdCompleteCallback) done();
}

void PWRewarded::VideoFailed() {
    if (Callback failed = rewardedAdFailedCallback) failed();
}

void PWRewarded::HandleAdFailedToLoad() {
    manager_.GetLog().Write(kFailedToLoadLog);
    Load();
}

void PWRewarded::HandleAdOpening() {
    if (RewardedAdOpening) RewardedAdOpening();
}

void PWRewarded::HandleAdFailedToShow() {
    VideoFailed();
    Load();
}

void PWRewarded::HandleUserEarnedReward() { earnedRewarded = true; }

void PWRewarded::HandleAdClosed() { adFinished = true; }

}  // namespace Plumwick
