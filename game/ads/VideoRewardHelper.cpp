/*
 * Carries a request for a rewarded advert from the network check to its result. WatchVideo notes
 * the wanted reward, and Request raises the loading screen and passes both callbacks to the ad
 * manager's rewarded advert. The helper's own callbacks end in OnVideoWatched or OnVideoFailed,
 * which take the screen down again. The grant is chosen from lastVideoRewardType, not from an
 * argument, so WatchVideo sets that field before the advert is asked for. Results can arrive much
 * later, so the callbacks hold references that they test before use.
 */
#include "game/ads/VideoRewardHelper.h"

#include <cassert>

#include "engine/core/Runtime.h"
#include "engine/platform/HouseAdvertScreen.h"
#include "engine/platform/NetworkReachability.h"
#include "game/ads/AdManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/EggCreature.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PWVibrator.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"

namespace herd {

// The loading screen is checked here because the methods that switch it on and off use it without
// a test of their own.
void VideoRewardHelper::Start() {
    assert(videoLoadingScreen && "the video helper needs its videoLoadingScreen");
    focusListener_ = GetRuntime().focusChanged.Add([this](bool _focused) {
        if (!_focused) isLoadingVideo = false;
    });
    // An advert scene without the world has no eggs.
    if (GameManager* game = GetRuntime().Managers().Find<GameManager>())
        hurryAsked_ = game->hurryAsked.Add([this](EggCreature& _egg) { OfferEggAdvert(_egg); });
}

void VideoRewardHelper::OfferEggAdvert(EggCreature& _egg) {
    // The answer, and the advert's result, may come after the egg is gone.
    hk::Ref<EggCreature> egg(_egg);
    hk::Ref<VideoRewardHelper> self(this);
    MessageBox::Instance().Show(
        EggCreature::kAdvertTitle, EggCreature::kAdvertDescription, MsgBoxType::YesNoAd,
        [self, egg](MsgBoxResponse _answer) {
            // Any answer but yes ends the offer here, with no advert requested and nothing to
            // undo.
            if (_answer != MsgBoxResponse::Yes || !egg || !self) return;
            self->WatchVideo(
                RewardType::skipAd,
                [self, egg] {
                    if (self && egg) self->OnEggVideoWatched(*egg);
                },
                [self, egg] {
                    if (self && egg) self->OnVideoFailed();
                });
        },
        MessageBoxPictures::kTimeOffer);
}

// The egg's gain is given here, because the skipAd branch of OnVideoWatched only writes a log
// line. OnVideoWatched still has to follow for the loading screen, the buzz and the next advert.
void VideoRewardHelper::OnEggVideoWatched(EggCreature& _egg) {
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kEggAdWatched);
    _egg.HalveWait();
    OnVideoWatched();
}

void VideoRewardHelper::WatchVideo(RewardType _rewardType, Callback _videoWatched, Callback _videoFailed) {
    // Noted before the network check, so a request refused for lack of a connection is still
    // remembered. lastVideoRewardType changes only once the check has passed.
    lastRequestedVideo = _rewardType;
    if (!GetRuntime().Platform().Network().Reachable()) {
        MessageBox::Instance().Show(kVideoAdvertTitle, kNoInternetMessage, MsgBoxType::Okay, {},
                                    MessageBoxPictures::kNoVideo);
        // Without a network the message box is the whole outcome: neither callback is called and
        // the loading screen never goes up.
        return;
    }
    lastVideoRewardType = _rewardType;
    Request(_rewardType, std::move(_videoWatched), std::move(_videoFailed));
}

void VideoRewardHelper::WatchVideo(RewardType _rewardType) { WatchVideo(_rewardType, Watched(), Failed()); }

// Uses the helper's own callbacks, since those a caller gave to the earlier request are not kept.
void VideoRewardHelper::WatchLastVideoAgain() {
    if (GetRuntime().Platform().Network().Reachable())
        Request(lastVideoRewardType, Watched(), Failed());
    else
        MessageBox::Instance().Show(kVideoAdvertTitle, kNoInternetMessage, MsgBoxType::Okay, {},
                                    MessageBoxPictures::kNoVideo);
}

void VideoRewardHelper::RetryLastVideoAgain() {
    if (GetRuntime().Platform().Network().Reachable())
        Request(lastRequestedVideo, Watched(), Failed());
    else
        MessageBox::Instance().Show(kVideoAdvertTitle, kNoInternetMessage, MsgBoxType::Okay, {},
                                    MessageBoxPictures::kNoVideo);
}

void VideoRewardHelper::Request(RewardType _rewardType, Callback _videoWatched, Callback _videoFailed) {
    // Must come before Show, which runs the failure callback at once when no advert is loaded.
    // That callback hides the screen; raised afterwards, it would stay up with no result left to
    // take it down.
    SetVideoLoadingScreen();
    Plumwick::Ads::AdsInstance().Rewarded().Show(_rewardType, std::move(_videoWatched),
                                                 std::move(_videoFailed));
    // The game's own advert shows what it earns once it may be closed for it.
    if (auto* house = GetRuntime().FindObjectOfType<hk::HouseAdvertScreen>())
        house->SetRewardPicture(RewardPicture(_rewardType));
}

// A new RewardType needs a case here and in OnVideoWatched; without one, this returns an empty
// string and the other grants nothing.
std::string VideoRewardHelper::RewardPicture(RewardType _rewardType) {
    switch (_rewardType) {
        case RewardType::skipAd:
            return MessageBoxPictures::kTimeOffer;
        case RewardType::coins30:
            return MessageBoxPictures::kCoinsOffer;
        case RewardType::cloudJumpRevive:
            return MessageBoxPictures::kContinueOffer;
        case RewardType::none:
            break;
    }
    return {};
}

// Captures a reference instead of a bare this, so a result that arrives after the helper is gone
// does nothing.
VideoRewardHelper::Callback VideoRewardHelper::Watched() {
    return [self = hk::Ref<VideoRewardHelper>(this)] {
        if (self) self->OnVideoWatched();
    };
}

VideoRewardHelper::Callback VideoRewardHelper::Failed() {
    return [self = hk::Ref<VideoRewardHelper>(this)] {
        if (self) self->OnVideoFailed();
    };
}

void VideoRewardHelper::OnVideoWatched() {
    DisableVideoLoadingScreen();
    GetLog().Write(kRewardWatchedLog);
    Plumwick::PWVibrator::Vibrate(kRewardVibrationSeconds);
    // Only coins30 is paid out here. For skipAd and cloudJumpRevive the gain belongs to the
    // caller's own success callback, so granting it here as well would give it twice.
    switch (lastVideoRewardType) {
        case RewardType::none:
            GetLog().Write(kNoneLog);
            break;
        case RewardType::skipAd:
            // The egg has moved its own timer on before it calls here.
            GetLog().Write(kSkipAdLog);
            break;
        case RewardType::coins30:
            GameManager::Instance().AddCoins(kRewardCoins);
            GetLog().Write(kCoinsLog);
            break;
        case RewardType::cloudJumpRevive:
            // Cloud Jumper's own success callback puts its result card away and carries the run on.
            GetLog().Write(kReviveLog);
            break;
    }
    Plumwick::Ads::AdManager& ads = Plumwick::Ads::AdsInstance();
    // Every branch above reaches this line, so a fresh advert starts loading whichever reward was
    // granted.
    ads.Rewarded().Create(ads.RewardedKey);
}

// Leaves lastVideoRewardType as it was, so WatchLastVideoAgain can ask for the same reward after a
// failure.
void VideoRewardHelper::OnVideoFailed() {
    DisableVideoLoadingScreen();
    MessageBox::Instance().Show(kVideoAdvertTitle, kNoVideoMessage, MsgBoxType::Okay, {},
                                MessageBoxPictures::kNoVideo);
}

void VideoRewardHelper::SetVideoLoadingScreen() {
    isLoadingVideo = true;
    videoLoadingScreen->SetActive(true);
}

// Resets both the flag and the screen, because losing focus may already have cleared the flag
// while the screen stayed up.
void VideoRewardHelper::DisableVideoLoadingScreen() {
    isLoadingVideo = false;
    videoLoadingScreen->SetActive(false);
}

}  // namespace herd
