/*
 * Starts the advert network and decides how its requests are tagged. Create sets off a waiting
 * routine and the network's initialisation; the answer comes back through the main thread's queue,
 * sends the configuration and sets createAds, which lets the routine make the rewarded advert.
 * Settle may come before or after that answer, and either way the settled configuration is sent.
 */
#include "game/ads/AdManager.h"

#include "engine/core/Runtime.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"

namespace Plumwick {

namespace {

using ChildDirected = hk::AdRequestConfiguration::ChildDirected;

constexpr int kParentalGuidanceAge = 7;
constexpr int kTeenAge = 12;
constexpr int kMatureAge = 18;

int PlayerAge() { return herd::GameManager::Instance().playerAge; }

}  // namespace

void Ads::AdManager::Awake() {
    const herd::Settings& settings = Ads::Instance().settings;
    AppID = settings.advertApplicationId;
    StaticInterstitialKey = settings.interstitialAdUnitId;
    VideoInterstitialKey = settings.interstitialAdUnitId;
    RewardedKey = settings.rewardedAdUnitId;
    testDeviceId = settings.testDeviceId;
}

// Bounds are tested from the highest down, so an age of 12 gives "T" before the "PG" test is
// reached. SelectedChildDirected has its own bound: the same player is still tagged as a child.
std::string Ads::AdManager::SelectedAgeContentRating() const {
    if (!settled_) return "G";
    const int age = PlayerAge();
    if (age >= kMatureAge) return "MA";
    if (age >= kTeenAge) return "T";
    if (age >= kParentalGuidanceAge) return "PG";
    return "G";
}

ChildDirected Ads::AdManager::SelectedChildDirected() const {
    return !settled_ || PlayerAge() < kChildDirectedBelowAge ? ChildDirected::True : ChildDirected::False;
}

bool Ads::AdManager::PersonalisedAllowed() const {
    return settled_ && herd::GameData::PersonalisedAdsAllowed();
}

void Ads::AdManager::Create() {
    adsCreated_ = CreationStatus::InProgress;
    GetLog().Write(kCreateLog);
    creating_ = StartRoutine(CreateAdsStaggered());
    // Goes in before Initialize, because the network's answer leads to Configure, which copies the
    // list.
    deviceIDs.push_back(testDeviceId);
    // The network answers on its own thread; the answer is handled on the main thread.
    hk::MainThreadQueue* queue = &GetRuntime().Platform().MainThread();
    const hk::Ref<AdManager> self(this);
    GetRuntime().Platform().Adverts().Initialize([queue, self] {
        queue->Post([self] {
            if (self) self->OnNetworkInitialized();
        });
    });
}

// The configuration is sent before the flag is set, so the routine cannot ask for an advert
// without it.
void Ads::AdManager::OnNetworkInitialized() {
    Configure();
    createAds = true;
}

void Ads::AdManager::Settle() {
    settled_ = true;
    // A network not ready yet takes the settled configuration when it is.
    if (!createAds) return;
    Configure();
    // Replaces an advert requested under the earlier configuration. With none yet, the routine's
    // own request comes after the new one.
    if (rewarded_.HasAdvert()) rewarded_.Create(RewardedKey);
}

void Ads::AdManager::Configure() {
    hk::AdRequestConfiguration configuration;
    configuration.maxAdContentRating = SelectedAgeContentRating();
    configuration.tagForChildDirectedTreatment = SelectedChildDirected();
    configuration.testDeviceIds = deviceIDs;
    GetLog().Write(kRatingLog + configuration.maxAdContentRating + kTagLog +
                   (configuration.tagForChildDirectedTreatment == ChildDirected::True ? "True" : "False"));
    GetRuntime().Platform().Adverts().SetRequestConfiguration(std::move(configuration));
}

hk::Routine Ads::AdManager::CreateAdsStaggered() {
    while (!createAds) co_await hk::Wait::Seconds(kCheckSeconds);
    rewarded_.Create(RewardedKey);
    // The wait goes by time alone: Created does not tell that an advert has loaded.
    co_await hk::Wait::Seconds(kAfterCreateSeconds);
    adsCreated_ = CreationStatus::Created;
    GetLog().Write(kCreatedLog);
}

}  // namespace Plumwick
