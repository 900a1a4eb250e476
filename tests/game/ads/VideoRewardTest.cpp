// Watching a rewarded video on the real main scene, as the player does it: the world view's coins button
// or an egg that is not ready yet, the message box's advert button, and the advert itself, scripted or the
// game's own house advert played by the clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Vibration.h"
#include "game/ads/AdsLayout.h"
#include "game/core/GameManager.h"
#include "game/creatures/EggCreature.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "tests/support/AdsScene.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

using RewardType = VideoRewardHelper::RewardType;

struct VideoReward : test::AdsScene {
    VideoReward() {
        auto v = std::make_unique<hk::RecordedVibration>();
        vibration = v.get();
        rt.Platform().SetVibration(std::move(v));
    }
    void Play() {
        Tap(menus->mainMenu->playBtn.Get());
        view = menus->worldViewMenu.Get();
    }
    // The coins button, then yes to its advert.
    void AskForCoins() {
        Tap(view->coinsBtn.Get());
        Tap(MessageBox::Instance().yesAdBtn.Get());
    }
    // A player of 8 with _coins asks for the coins advert, which is shown.
    void WatchForCoins(int _coins) {
        Aged(8);
        Save().Coins(_coins);
        Open();
        CreateAds();
        Play();
        AskForCoins();
    }
    // The advert shown plays to its end and closes; its reward arrives.
    void EarnAndClose() {
        hk::ScriptedAdvertNetwork::Advert& advert = *adverts->Latest();
        advert.RaiseEarnedReward();
        advert.RaiseClosed();
        rt.RunFrames(2);
    }
    std::string Said() const {
        const MessageBox& box = MessageBox::Instance();
        return box.currentMessage ? box.currentMessage->message : "";
    }
    bool Loading() const { return Videos().videoLoadingScreen->ActiveSelf(); }
    VideoRewardHelper& Videos() const { return VideoRewardHelper::Instance(); }

    MenuWorldView* view = nullptr;
    hk::RecordedVibration* vibration = nullptr;
};

TEST_F(VideoReward, WithoutANetworkThePlayerIsToldAndNothingElseChanges) {
    Aged(8);
    Open();
    CreateAds();
    Play();
    network->reachability = hk::Reachability::NotReachable;
    AskForCoins();
    rt.RunFrames(1);
    EXPECT_EQ(Said(), VideoRewardHelper::kNoInternetMessage);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Videos().lastVideoRewardType, RewardType::none);
    EXPECT_EQ(Videos().lastRequestedVideo, RewardType::coins30);
    EXPECT_EQ(adverts->Latest()->shows, 0);
}

TEST_F(VideoReward, WithNoAdvertLoadedNoVideoIsAvailable) {
    Aged(8);
    Open();
    Play();
    AskForCoins();
    rt.RunFrames(1);
    EXPECT_EQ(Said(), VideoRewardHelper::kNoVideoMessage);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(GameData::Coins(), GameManager::Instance().coins);
}

TEST_F(VideoReward, ThirtyCoinsAreShownAtOnceWithABuzz) {
    WatchForCoins(12);
    EXPECT_TRUE(Loading());
    ASSERT_EQ(adverts->Latest()->shows, 1);
    EarnAndClose();
    EXPECT_EQ(view->coinsTxt->text, "42");
    EXPECT_EQ(GameData::Coins(), 42);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(vibration->requests, std::vector<int64_t>{50});
    EXPECT_TRUE(rt.GetLog().Contains(VideoRewardHelper::kCoinsLog));
}

TEST_F(VideoReward, ClosedBeforeTheRewardNoVideoIsAvailableTenFramesLater) {
    Aged(8);
    Open();
    CreateAds();
    Play();
    AskForCoins();
    adverts->Latest()->RaiseClosed();
    rt.RunFrames(10);
    EXPECT_TRUE(Loading());
    rt.RunFrames(1);
    EXPECT_FALSE(Loading());
    rt.RunFrames(1);
    EXPECT_EQ(Said(), VideoRewardHelper::kNoVideoMessage);
    EXPECT_TRUE(vibration->requests.empty());
}

TEST_F(VideoReward, LosingFocusGivesTheBackKeyBackWhileTheLoadingScreenWaitsForTheResult) {
    WatchForCoins(12);
    ASSERT_TRUE(Videos().isLoadingVideo);
    // While the advert is up the back key is the advert's.
    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{view});

    rt.SetFocus(false);
    EXPECT_FALSE(Videos().isLoadingVideo);
    EXPECT_TRUE(Loading());
    rt.SetFocus(true);
    EXPECT_FALSE(Videos().isLoadingVideo);
    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
    EXPECT_TRUE(Loading());

    EarnAndClose();
    EXPECT_FALSE(Loading());
    EXPECT_EQ(GameData::Coins(), 42);
}

// The game's own house advert: loaded on its worker thread, played to its end or closed after 5 seconds,
// whether the region lookup answered or never did.
struct HouseAdvert : VideoReward, ::testing::WithParamInterface<bool> {
    HouseAdvert() { UseHouseAdverts(); }
    // A child of five with an egg opens the game; the house advert loads.
    void OpenWithAnEgg(bool _regionAnswered) {
        Aged(5);
        Save().TutorialDone().Own(3, Creature::Form::Egg, {0.0f, 0.0f});
        Open();
        if (_regionAnswered) AnswerLookup(false);
        ASSERT_TRUE(rt.RunUntil([&] { return Manager().Rewarded().IsReady(); }, 5.0));
        Play();
        ASSERT_EQ(GameManager::Instance().activeCreatures.size(), 1u);
        egg = dynamic_cast<EggCreature*>(GameManager::Instance().activeCreatures.at(0).Get());
        ASSERT_NE(egg, nullptr);
    }
    // An early tap on the egg, and yes to its advert, which opens.
    void WatchForEgg() {
        finger.Tap(hk::test::ScreenAbove(egg->Object(), {0.0f, 60.0f}));
        ASSERT_EQ(Said(), EggCreature::kAdvertDescription);
        Tap(MessageBox::Instance().yesAdBtn.Get());
        hk::GameObject* shown = rt.FindObject(hk::HouseAdvertScreen::kObjectName);
        ASSERT_NE(shown, nullptr);
        screen = shown->GetComponent<hk::HouseAdvertScreen>();
        ASSERT_NE(screen, nullptr);
    }

    EggCreature* egg = nullptr;
    hk::HouseAdvertScreen* screen = nullptr;
};

TEST_P(HouseAdvert, PlayedToItsEndTheEggsWaitIsHalved) {
    ASSERT_NO_FATAL_FAILURE(OpenWithAnEgg(GetParam()));
    // A child's request either way, never personalised.
    ASSERT_FALSE(house->Loads().empty());
    EXPECT_EQ(house->Loads().back().configuration.tagForChildDirectedTreatment,
              hk::AdRequestConfiguration::ChildDirected::True);
    EXPECT_EQ(house->Loads().back().request.extras.at(Plumwick::PWRewarded::kNpaExtra), "1");
    ASSERT_NO_FATAL_FAILURE(WatchForEgg());
    EXPECT_FALSE(screen->CloseButton()->Object().ActiveInHierarchy());
    rt.RunSeconds(hk::HouseAdvertScreen::kClosableAfterSeconds + 1.0);
    if (GetParam()) hk::test::HeadlessShot(rt, "house_advert.png");
    rt.RunSeconds(hk::HouseAdvertScreen::kPlaySeconds - hk::HouseAdvertScreen::kClosableAfterSeconds - 1.0);
    // At its end the close button shows the reward, half the egg's wait, and pulses.
    EXPECT_EQ(screen->SecondsLeft(), 0);
    hk::GameObject& close = screen->CloseButton()->Object();
    const hk::GameObject* reward = close.FindDescendant("Reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->ActiveInHierarchy());
    EXPECT_EQ(reward->GetComponent<hk::Image>()->picture, MessageBoxPictures::kTimeOffer);
    std::vector<float> sizes;
    for (int i = 0; i < 30; ++i) {
        rt.RunFrames(1);
        sizes.push_back(close.LocalScale().x);
    }
    EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()), 1.05f);
    EXPECT_LT(*std::min_element(sizes.begin(), sizes.end()), 1.02f);
    if (GetParam()) hk::test::HeadlessShot(rt, "house_advert_end.png");
    const float left = egg->timeToHatch - egg->timer;
    Tap(screen->CloseButton());
    ASSERT_TRUE(rt.RunUntil([&] { return !Loading(); }, 1.0));
    EXPECT_NEAR(egg->timeToHatch - egg->timer, left * 0.5f, 0.5f);
    EXPECT_TRUE(Sent(AnalyticsEvents::kEggAdWatched));
    EXPECT_EQ(rt.FindObject(hk::HouseAdvertScreen::kObjectName), nullptr);
}

TEST_P(HouseAdvert, ClosedAfterFiveSecondsButBeforeItsEndItGivesNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenWithAnEgg(GetParam()));
    ASSERT_NO_FATAL_FAILURE(WatchForEgg());
    rt.RunSeconds(2.0);
    Tap(screen->CloseButton());  // not there yet
    ASSERT_NE(rt.FindObject(hk::HouseAdvertScreen::kObjectName), nullptr);
    rt.RunSeconds(3.5);
    EXPECT_EQ(screen->SecondsLeft(), 10);
    const float timer = egg->timer;
    Tap(screen->CloseButton());
    ASSERT_TRUE(rt.RunUntil([&] { return !Loading(); }, 1.0));
    rt.RunFrames(1);
    EXPECT_EQ(Said(), VideoRewardHelper::kNoVideoMessage);
    EXPECT_FALSE(Sent(AnalyticsEvents::kEggAdWatched));
    EXPECT_LT(egg->timer - timer, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Region, HouseAdvert, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& _info) {
                             return _info.param ? "Answered" : "NeverAnswered";
                         });

}  // namespace
}  // namespace herd
