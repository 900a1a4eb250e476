// The one way the game asks for a rewarded video advert. The game has no ad network yet, so every request
// is answered at once with "no video": the caller's failure callback runs and the player is told that no
// video is available. Nothing is granted and no saved value changes.
#pragma once

#include <functional>

#include "game/ads/PWRewarded.h"
#include "game/core/Singleton.h"

namespace herd {

class VideoRewardHelper : public Singleton<VideoRewardHelper> {
public:
    using RewardType = Plumwick::PWRewarded::RewardType;
    using Callback = std::function<void()>;

    static constexpr const char* kVideoAdvertTitle = "Video Advert";
    static constexpr const char* kNoVideoMessage = "No Video Available";
    static constexpr const char* kRewardWatchedLog = "PWADs: Rewarded Video Watched";
    static constexpr const char* kSkipAdLog = "PWADs: SkipAd";
    // A short buzz tells the player the reward arrived.
    static constexpr float kRewardVibrationSeconds = 0.05f;

    // The reward of the advert being shown, and the one last asked for.
    RewardType lastVideoRewardType = RewardType::none;
    RewardType lastRequestedVideo = RewardType::none;

    // Asks for an advert for _rewardType; _videoWatched runs when it was watched to the end, _videoFailed
    // when there was none to show.
    void WatchVideo(RewardType _rewardType, Callback _videoWatched, Callback _videoFailed);
    // The same, with the result handled here: OnVideoWatched grants the reward, OnVideoFailed tells the
    // player.
    void WatchVideo(RewardType _rewardType);
    // The caller's success callback ends here once it has granted its own part of the reward (the egg's
    // shorter wait is the only reward so far).
    void OnVideoWatched();
    // The caller's failure callback ends here: the player is told.
    void OnVideoFailed();
};

}  // namespace herd
