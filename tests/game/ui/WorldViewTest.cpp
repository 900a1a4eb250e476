/*
 * Plays the world view through real taps and checks what it shows for the saved progress and where
 * its buttons lead. Play opens the game, taps on from the main menu and fills view, so view must
 * not be used before it. Progress that the view should show when it comes up, such as coins,
 * tutorial step and owned creatures, is written before Play. Afterwards the tests read the labels
 * and buttons, the menu stack, the analytics events sent and the last advert asked for.
 */
#include <gtest/gtest.h>

#include "game/ads/VideoRewardHelper.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/world/TutorialManager.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct WorldView : test::MainSceneRun {
    // Opens the game on the saved progress and plays on from the main menu.
    void Play() {
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        view = menus->worldViewMenu.Get();
    }
    MenuWorldView* view = nullptr;
};

TEST_F(WorldView, TheShopAndTheMinigamesAppearAsTheTutorialReachesThem) {
    struct Case {
        int step;
        bool complete, shop, minigames;
    };
    // The shop button goes by the step alone and appears from step 2. The minigames button appears
    // at step 7 or once the tutorial is complete. The last case tells them apart: step 1 with the
    // tutorial complete shows the minigames but not the shop.
    for (const Case c :
         {Case{1, false, false, false}, Case{2, false, true, false}, Case{6, false, true, false},
          Case{7, false, true, true}, Case{1, true, false, true}}) {
        TutorialManager::SetStep(c.step);
        GameData::SetCompleteTutorial(c.complete);
        // The game is opened once, after the first case's progress is stored. Later cases rely on
        // ClearToWorld to bring the buttons up to date.
        if (!view) Play();
        menus->ClearToWorld(true);
        rt.RunFrames(1);
        EXPECT_EQ(view->creatureCollectionBtn->Object().ActiveInHierarchy(), c.shop) << "step " << c.step;
        EXPECT_EQ(view->minigamesBtn->Object().ActiveInHierarchy(), c.minigames)
            << "step " << c.step << (c.complete ? ", complete" : "");
    }
}

TEST_F(WorldView, TheToursStepsShowItsButtonsAndCoinsWhileTheWorldViewIsUp) {
    Play();
    TutorialManager& tutorial = TutorialManager::Instance();
    ASSERT_EQ(TutorialManager::Step(), 1);
    ASSERT_FALSE(view->creatureCollectionBtn->Object().ActiveSelf());
    tutorial.StepTwo();
    EXPECT_EQ(view->coinsTxt->text, std::to_string(TutorialManager::kStepTwoCoins));
    tutorial.StepThree();
    EXPECT_TRUE(view->creatureCollectionBtn->Object().ActiveInHierarchy());
    // Jumps over the steps between, so that StepSeven is entered from the step before it.
    TutorialManager::SetStep(6);
    tutorial.StepSeven();
    EXPECT_TRUE(view->minigamesBtn->Object().ActiveInHierarchy());
}

TEST_F(WorldView, ShowsTheSavedCoinsAndTheFoodOfTheFormsThatAreThere) {
    GameData::SetCoins(42);
    TutorialManager::SetStep(2);
    // Only a baby is owned, so the baby food must show and the adult food must stay hidden.
    Save().Own(0, Creature::Form::Baby);
    Play();
    EXPECT_EQ(view->coinsTxt->text, "42");
    EXPECT_TRUE(view->babyFood->Object().ActiveInHierarchy());
    EXPECT_FALSE(view->adultFood->Object().ActiveInHierarchy());
    EXPECT_TRUE(view->babyFood->Object().CompareTag(Food::kTag));

    // The label takes the number it is handed: the saved coins are still 42 when it shows 7.
    view->UpdateCoins(7);
    EXPECT_EQ(view->coinsTxt->text, "7");
}

TEST_F(WorldView, NoToTheCoinsAdvertSendsNothingAndAsksForNoAdvert) {
    Play();
    Tap(view->coinsBtn.Get());
    rt.RunFrames(1);
    MessageBox& box = MessageBox::Instance();
    ASSERT_TRUE(box.IsShowingDialog());
    EXPECT_EQ(box.title->text, "WATCH AD");
    EXPECT_EQ(box.description->text, MenuWorldView::kWatchAdMessage);
    EXPECT_TRUE(box.yesAdBtn->Object().ActiveInHierarchy());

    Tap(box.exitBtn.Get());
    EXPECT_FALSE(box.IsShowingDialog());
    EXPECT_FALSE(Sent(AnalyticsEvents::kWatchAdCoins));
    // No advert has been asked for in this run, so the request must still read none after the box
    // is closed.
    EXPECT_EQ(VideoRewardHelper::Instance().lastRequestedVideo, VideoRewardHelper::RewardType::none);
}

TEST_F(WorldView, YesToTheCoinsAdvertAsksForTheCoinsReward) {
    Play();
    Tap(view->coinsBtn.Get());
    rt.RunFrames(1);
    Tap(MessageBox::Instance().yesAdBtn.Get());
    EXPECT_TRUE(Sent(AnalyticsEvents::kWatchAdCoins));
    EXPECT_EQ(VideoRewardHelper::Instance().lastRequestedVideo, VideoRewardHelper::RewardType::coins30);
}

TEST_F(WorldView, TheButtonsOpenTheShopTheMinigamesAndGoHome) {
    GameData::SetCompleteTutorial(true);
    // Completion alone would leave the shop button hidden, so the step is set as well to have both
    // buttons up.
    TutorialManager::SetStep(7);
    Play();
    hk::GameObject& finger = *TutorialManager::Instance().creatureSelectButtonTapFinger;
    // Raised by hand, so that finding it down later can only come from the tap on the shop button.
    finger.SetActive(true);

    Tap(view->creatureCollectionBtn.Get());
    EXPECT_TRUE(Sent(AnalyticsEvents::kCharacterPressed));
    // The shop is stacked on top of the world view, which stays beneath it and keeps its panel
    // showing.
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{view, menus->creatureCollectionMenu.Get()}));
    EXPECT_TRUE(view->IsPanelShowing());
    EXPECT_FALSE(finger.ActiveSelf());

    menus->ClearToWorld(true);
    Tap(view->minigamesBtn.Get());
    EXPECT_TRUE(Sent(AnalyticsEvents::kMinigamePressed));
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{view, menus->miniGameSelectMenu.Get()}));
    EXPECT_TRUE(view->IsPanelShowing());

    menus->ClearToWorld(true);
    Tap(view->mainMenuBtn.Get());
    // Going home replaces the stack instead of adding to it, and the world view's panel goes away
    // with it.
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
    EXPECT_FALSE(view->IsPanelShowing());
}

}  // namespace
}  // namespace herd
