// The ad manager: initialises the advert network as the game starts, configures every request (the
// content rating, the child-directed tag, personalised or not), keeps one rewarded advert loaded and
// shows it on request. Until the consent form has settled what the player's region and age allow, every
// request is the safest one: a child's, never personalised. Made at run time by Ads::AdsInstance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/AdvertNetwork.h"
#include "engine/routines/Routine.h"
#include "game/ads/Ads.h"
#include "game/ads/PWRewarded.h"

namespace Plumwick {

class Ads::AdManager : public hk::Component {
public:
    static constexpr const char* kCreateLog = "PW_ADVERT Create";
    static constexpr const char* kCreatedLog = "PW_ADVERT Ads Created";
    static constexpr const char* kRatingLog = "PW_ADVERT -MaxContentAgeRating = ";
    static constexpr const char* kTagLog = " -TagForChildDirectedTreatment = ";
    // Players younger than this are children: their requests are marked as such.
    static constexpr int kChildDirectedBelowAge = 13;
    static constexpr double kCheckSeconds = 1.0;
    static constexpr double kAfterCreateSeconds = 0.5;

    // The settings' ids, filled in when the manager is made.
    std::string AppID;
    std::string StaticInterstitialKey;
    std::string VideoInterstitialKey;
    std::string RewardedKey;
    std::string testDeviceId;
    // Test devices sent with the request configuration; Create adds the settings' one.
    std::vector<std::string> deviceIDs;
    // Set once the network has told that it is ready.
    bool createAds = false;

    CreationStatus AdsCreated() const { return adsCreated_; }
    PWRewarded& Rewarded() { return rewarded_; }

    // Starts creation; the consent form calls it as the game starts.
    void Create();
    // Consent and age are settled, or changed since: from now on every request follows them, and an
    // advert made already is asked for again.
    void Settle();
    bool Settled() const { return settled_; }
    // Once settled, the highest content rating for the player's age: "G" below 7, "PG" to 11, "T" to 17,
    // else "MA"; "G" before.
    std::string SelectedAgeContentRating() const;
    // Once settled, whether the player is a child (under 13); a child before.
    hk::AdRequestConfiguration::ChildDirected SelectedChildDirected() const;
    // Once settled, whether the player allowed personalised adverts; never before.
    bool PersonalisedAllowed() const;

protected:
    void Awake() override;

private:
    void OnNetworkInitialized();
    void Configure();
    hk::Routine CreateAdsStaggered();

    CreationStatus adsCreated_ = CreationStatus::NotCreated;
    bool settled_ = false;
    PWRewarded rewarded_{*this};
    hk::RoutineHandle creating_;
};

}  // namespace Plumwick
