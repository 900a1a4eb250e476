#include "game/ads/VideoRewardHelper.h"

#include "game/services/PWVibrator.h"
#include "game/ui/MessageBox.h"

namespace herd {

void VideoRewardHelper::WatchVideo(RewardType _rewardType, Callback /*_videoWatched*/,
                                   Callback _videoFailed) {
    lastRequestedVideo = _rewardType;
    lastVideoRewardType = _rewardType;
    if (_videoFailed) _videoFailed();
}

void VideoRewardHelper::WatchVideo(RewardType _rewardType) {
    const hk::Ref<VideoRewardHelper> self(this);
    WatchVideo(
        _rewardType,
        [self] {
            if (self) self->OnVideoWatched();
        },
        [self] {
            if (self) self->OnVideoFailed();
        });
}

void VideoRewardHelper::OnVideoWatched() {
    GetLog().Write(kRewardWatchedLog);
    if (lastVideoRewardType != RewardType::skipAd) return;
    Plumwick::PWVibrator::Vibrate(kRewardVibrationSeconds);
    GetLog().Write(kSkipAdLog);
}

void VideoRewardHelper::OnVideoFailed() {
    MessageBox::Instance().Show(kVideoAdvertTitle, kNoVideoMessage, MsgBoxType::Okay);
}

}  // namespace herd
