// The ad manager on the real main scene with a scripted advert network: how every request is configured
// for the player's age and consent, the ten frames the reward may take, and reloading without a network.
#include <gtest/gtest.h>

#include "tests/support/AdsScene.h"

namespace herd {
namespace {

using ChildDirected = hk::AdRequestConfiguration::ChildDirected;
using Plumwick::Ads;

// One age with the rating and the child tag that the first advert request must carry for it.
struct RatingCase {
    int age;
    const char* rating;
    ChildDirected childDirected;
};

class AdRatings : public test::AdsScene, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(AdRatings, TheRequestsAreConfiguredForThePlayersAge) {
    const RatingCase c = GetParam();
    // The age is set before the scene opens and the adverts are created, because the request
    // inspected below is the very first one made.
    Aged(c.age);
    Open();
    CreateAds();
    const hk::AdRequestConfiguration& config = adverts->Loads().at(0).configuration;
    EXPECT_EQ(config.maxAdContentRating, c.rating);
    EXPECT_EQ(config.tagForChildDirectedTreatment, c.childDirected);
    EXPECT_EQ(config.testDeviceIds, std::vector<std::string>{"herdkeeper-test-device"});
    EXPECT_EQ(adverts->Loads().at(0).adUnitId, "herdkeeper-rewarded");
    // The rating and the tag must appear together in one piece of log text, with the tag spelt out
    // as True or False.
    EXPECT_TRUE(rt.GetLog().Contains(
        std::string("PW_ADVERT -MaxContentAgeRating = ") + c.rating +
        " -TagForChildDirectedTreatment = " + (c.childDirected == ChildDirected::True ? "True" : "False")));
    EXPECT_NE(rt.FindObject("PWAdManager"), nullptr);
}

// The ages sit in pairs on both sides of a step: 6 and 7 go from G to PG, 11 and 12 from PG to T,
// 17 and 18 from T to MA. Between 12 and 13 the rating stays T and only the child tag drops, so
// the two settings have separate limits.
INSTANTIATE_TEST_SUITE_P(
    Ages, AdRatings,
    ::testing::Values(RatingCase{6, "G", ChildDirected::True}, RatingCase{7, "PG", ChildDirected::True},
                      RatingCase{11, "PG", ChildDirected::True}, RatingCase{12, "T", ChildDirected::True},
                      RatingCase{13, "T", ChildDirected::False}, RatingCase{17, "T", ChildDirected::False},
                      RatingCase{18, "MA", ChildDirected::False}));

using AdManager = test::AdsScene;

TEST_F(AdManager, ConsentIsReadAnewForEveryLoad) {
    Aged(20);
    Open();
    CreateAds();
    // Outside the region a grown-up's adverts may be personalised.
    EXPECT_EQ(Npa(0), "0");
    EXPECT_TRUE(rt.GetLog().Contains("PW_ADVERT REWARDED -Consent = True -NPA = 0"));

    // Consent taken back since: the reload after a failed load asks without personalising.
    rt.Platform().Store().SetInt(Plumwick::PWConsentForm::kPersonalisedAdsAllowedKey, 0);
    // The failure alone sets off the reload; the test never calls Load itself.
    adverts->Latest()->FailLoading();
    rt.RunFrames(2);
    // Npa(1) reads the second load, so the test has to stop here if there is none.
    ASSERT_EQ(adverts->Loads().size(), 2u);
    EXPECT_EQ(Npa(1), "1");
    EXPECT_TRUE(rt.GetLog().Contains("PW_ADVERT REWARDED -Consent = False -NPA = 1"));
}

TEST_F(AdManager, TheRewardCountsUpToTheTenthEndOfFrameAfterClosingAndNotLater) {
    for (const int framesBefore : {9, 10}) {
        SCOPED_TRACE(framesBefore);
        // Only the first round sets the scene up. The second goes on with the same manager and the
        // advert that finished loading at the end of the first.
        if (!menus) {
            Aged(8);
            Open();
            CreateAds();
        }
        bool earned = false, failed = false;
        Manager().Rewarded().Show(
            Plumwick::PWRewarded::RewardType::coins30, [&] { earned = true; }, [&] { failed = true; });
        hk::ScriptedAdvertNetwork::Advert& advert = *adverts->Latest();
        ASSERT_EQ(advert.shows, 1);
        advert.RaiseClosed();
        rt.RunFrames(1);
        // With the frame above this makes framesBefore frames since the close, and neither
        // callback may have run yet. One more frame follows before the reward: with 9 it comes
        // after ten frames and still counts, with 10 after eleven and is too late.
        rt.RunFrames(framesBefore - 1);
        EXPECT_FALSE(earned || failed);
        rt.RunFrames(1);
        advert.RaiseEarnedReward();
        rt.RunFrames(1);
        // This and the next check together demand exactly one of the two callbacks, whichever way
        // the round goes.
        EXPECT_EQ(earned, framesBefore == 9);
        EXPECT_EQ(failed, framesBefore == 10);
        // The closed advert made way for a new one straight away.
        ASSERT_NE(adverts->Latest(), &advert);
        // Without this the next round would have no loaded advert to show.
        adverts->Latest()->FinishLoading();
        rt.RunFrames(1);
    }
}

TEST_F(AdManager, WithoutANetworkTwoReloadsLeaveOneWaitingAndOneAdvertWhenItReturns) {
    Aged(8);
    Open();
    CreateAds();
    const size_t made = adverts->adverts.size();
    network->reachability = hk::Reachability::NotReachable;
    Manager().Rewarded().Load();
    rt.RunFrames(1);
    // Counted once the first reload is already waiting, so an equal count after the second Load
    // shows that no further routine was left running.
    const size_t routines = rt.Routines().Count();
    Manager().Rewarded().Load();
    rt.RunFrames(1);
    EXPECT_EQ(rt.Routines().Count(), routines);
    EXPECT_TRUE(Manager().Rewarded().ReloadWaiting());
    rt.RunSeconds(3.0);
    EXPECT_EQ(adverts->adverts.size(), made);

    network->reachability = hk::Reachability::ReachableViaCarrierDataNetwork;
    rt.RunSeconds(3.0);
    // Exactly one more: two calls to Load while offline must not turn into two adverts.
    EXPECT_EQ(adverts->adverts.size(), made + 1);
    EXPECT_FALSE(Manager().Rewarded().ReloadWaiting());
}

TEST_F(AdManager, BeforeTheAdvertsAreCreatedEveryShowFailsAtOnce) {
    Open();
    bool failed = false;
    Manager().Rewarded().Show(Plumwick::PWRewarded::RewardType::coins30, {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(Manager().AdsCreated(), Ads::CreationStatus::InProgress);
    EXPECT_TRUE(adverts->adverts.empty());
}

// What the region lookup settles for a grown-up of 30 who allowed personalised adverts on an earlier run.
struct SettleCase {
    const char* name;
    bool inRegion;
    bool answeredTheFormBefore;
    size_t loads;  // after the answer: the advert is asked for again once the rules are known
    ChildDirected childDirected;
    const char* npa;
};

class AdsBeforeTheRegion : public test::AdsScene, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(AdsBeforeTheRegion, AreAChildsAndNeverPersonalisedUntilTheRulesAreKnown) {
    const SettleCase c = GetParam();
    Aged(30);
    hk::PreferenceStore& store = rt.Platform().Store();
    store.SetInt(Plumwick::PWConsentForm::kHasPickedConsentKey, 1);
    store.SetInt(Plumwick::PWConsentForm::kPersonalisedAdsAllowedKey, 1);
    if (c.answeredTheFormBefore) store.SetInt(Plumwick::PWConsentForm::kHasPickedConsentManuallyKey, 1);
    Open();
    // No answer from the lookup yet, and the advert is there all the same.
    ASSERT_TRUE(adverts->FinishInitializing());
    ASSERT_TRUE(rt.RunUntil([&] { return Manager().AdsCreated() == Ads::CreationStatus::Created; }, 3.0));
    ASSERT_EQ(adverts->Loads().size(), 1u);
    EXPECT_EQ(adverts->Loads().at(0).configuration.maxAdContentRating, "G");
    EXPECT_EQ(adverts->Loads().at(0).configuration.tagForChildDirectedTreatment, ChildDirected::True);
    EXPECT_EQ(Npa(0), "1");
    EXPECT_TRUE(rt.GetLog().Contains("PW_ADVERT REWARDED -Consent = False -NPA = 1"));

    AnswerLookup(c.inRegion);
    rt.RunFrames(1);
    ASSERT_EQ(adverts->Loads().size(), c.loads);
    const hk::AdvertNetwork::LoadRecord& last = adverts->Loads().back();
    EXPECT_EQ(last.configuration.tagForChildDirectedTreatment, c.childDirected);
    EXPECT_EQ(Npa(c.loads - 1), c.npa);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AdsBeforeTheRegion,
    ::testing::Values(SettleCase{"OutsideTheRegion", false, false, 2, ChildDirected::False, "0"},
                      SettleCase{"InTheRegionAnsweredBefore", true, true, 2, ChildDirected::False, "0"},
                      // The form is to be asked: until it is answered nothing changes.
                      SettleCase{"InTheRegionNotAnswered", true, false, 1, ChildDirected::True, "1"}),
    [](const ::testing::TestParamInfo<SettleCase>& _info) { return std::string(_info.param.name); });

TEST_F(AdManager, ARegionLookupFailingAgainTheSameWayIsLoggedOnce) {
    Open();
    const auto failures = [&] {
        size_t n = 0;
        for (const std::string& line : rt.GetLog().Lines())
            n += line.find(Plumwick::PWConsentForm::kLookupFailedLog) != std::string::npos;
        return n;
    };
    // The same failure each time, though its details name another time.
    const auto timedOut = [](int _ms) {
        return hk::HttpResponse{false,
                                0,
                                {},
                                "Timeout was reached",
                                "Resolving timed out after " + std::to_string(_ms) + " milliseconds"};
    };
    for (const hk::HttpResponse& answer :
         {timedOut(5000), timedOut(5012), timedOut(33), hk::ScriptedHttpClient::Ok("garbage"),
          hk::ScriptedHttpClient::Ok("garbage"), timedOut(5001)}) {
        ASSERT_TRUE(http->Answer(answer));
        rt.RunFrames(61);  // the next lookup a second later
    }
    EXPECT_EQ(failures(), 3u);  // the time-out, the garbage, the time-out again
    EXPECT_TRUE(rt.GetLog().Contains(std::string(Plumwick::PWConsentForm::kLookupFailedLog) +
                                     "Timeout was reached: Resolving timed out after 5000 milliseconds"));
    AnswerLookup(false);
    EXPECT_TRUE(Form().downloadedEEALocation);
}

}  // namespace
}  // namespace herd
