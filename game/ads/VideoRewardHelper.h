// The one way the game asks for a rewarded video advert: it checks the network, puts up the loading
// screen, asks the ad manager to show the advert and grants the reward when it was earned, or tells the
// player that there was no video. Every reward granted gives a short buzz.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ads/PWRewarded.h"
#include "game/core/Singleton.h"

namespace herd {

class EggCreature;

class VideoRewardHelper : public Singleton<VideoRewardHelper> {
public:
    using RewardType = Plumwick::PWRewarded::RewardType;
    using Callback = std::function<void()>;

    static constexpr const char* kVideoAdvertTitle = "Video Advert";
    static constexpr const char* kNoVideoMessage = "No Video Available";
    static constexpr const char* kNoInternetMessage = "No Internet Connection";
    static constexpr const char* kRewardWatchedLog = "PWADs: Rewarded Video Watched";
    static constexpr const char* kNoneLog = "PWADs: None";
    static constexpr const char* kSkipAdLog = "PWADs: SkipAd";
    static constexpr const char* kCoinsLog = "PWADs: Coins +30";
    static constexpr const char* kReviveLog = "PWADs: Cloud Jump Revive";
    static constexpr int kRewardCoins = 30;
    static constexpr float kRewardVibrationSeconds = 0.05f;

    // Set on the scene: shown while an advert is asked for and shown.
    hk::Ref<hk::GameObject> videoLoadingScreen;

    // The reward of the advert being shown, and the one last asked for.
    RewardType lastVideoRewardType = RewardType::none;
    RewardType lastRequestedVideo = RewardType::none;
    // True while the loading screen is up; the app losing focus clears it (and gives the back key back to
    // the menus) while the screen stays until the advert's result arrives.
    bool isLoadingVideo = false;

    // Asks for an advert for _rewardType; _videoWatched runs when it was watched to the end, _videoFailed
    // when there was none to show or it was closed early.
    void WatchVideo(RewardType _rewardType, Callback _videoWatched, Callback _videoFailed);
    // The same, with the result handled here: OnVideoWatched grants the reward, OnVideoFailed tells the
    // player.
    void WatchVideo(RewardType _rewardType);
    void WatchLastVideoAgain();
    void RetryLastVideoAgain();
    // Grants the reward of lastVideoRewardType; a caller's own success callback ends here too.
    void OnVideoWatched();
    // Hides the loading screen and tells the player; a caller's own failure callback ends here too.
    void OnVideoFailed();
    // An egg's advert was watched to its end: half its wait goes and the reward is granted.
    void OnEggVideoWatched(EggCreature& _egg);
    void SetVideoLoadingScreen();
    void DisableVideoLoadingScreen();
    // The picture of what an advert for _rewardType earns; none for no reward.
    static std::string RewardPicture(RewardType _rewardType);

protected:
    void Start() override;

private:
    // Steps 2 to 4 of a request: the network, the loading screen, the advert.
    void Request(RewardType _rewardType, Callback _videoWatched, Callback _videoFailed);
    Callback Watched();
    Callback Failed();
    // An egg tapped before it is ready asks for an advert; only a yes asks for it.
    void OfferEggAdvert(EggCreature& _egg);

    hk::Subscription focusListener_;
    hk::Subscription hurryAsked_;
};

}  // namespace herd
