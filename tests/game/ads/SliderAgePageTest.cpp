// The age page on the real main scene, answered by a grown-up's finger: OK waits for the slider to move,
// the age shown and saved (the top end "65+" as 65), what the adverts and the consent form make of it,
// and a page that is never asked again once answered.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/ads/AgePageLayout.h"
#include "game/content/GameScenes.h"
#include "game/content/SettingsLoader.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/ui/WebLink.h"
#include "tests/support/AdsScene.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

using ChildDirected = hk::AdRequestConfiguration::ChildDirected;
using Event = hk::AnalyticsClient::Event;

struct AgeCase {
    std::vector<int> slides;  // ages, or past the top end
    const char* shown;
    int saved;
};

class SliderAge : public test::AdsScene, public ::testing::WithParamInterface<AgeCase> {
public:
    int Count(const std::string& _event) const {
        return static_cast<int>(std::count_if(events->begin(), events->end(),
                                              [&](const Event& _e) { return _e.name == _event; }));
    }
    bool Showing() { return SliderPage().Parent->ActiveInHierarchy(); }
};

TEST_F(SliderAge, OkCannotBePressedBeforeTheSliderIsMoved) {
    OpenAtAgePage();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Count(AnalyticsEvents::kAgeSelectActivated), 1);
    EXPECT_EQ(SliderPage().AgeText->text, AgePageLayout::kNoAgeYet);
    hk::test::HeadlessShot(rt, "age_page.png");

    Tap(SliderPage().OkayButton.Get());
    rt.RunFrames(1);
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(GameData::HasKey(GameData::kHasPickedAgeKey));
    EXPECT_EQ(Count(AnalyticsEvents::kAgeSelectInput), 0);

    // Behind the page nothing can be touched: Play stays on the main menu.
    Tap(menus->mainMenu->playBtn.Get());
    EXPECT_EQ(menus->CurrentMenu(), static_cast<IMenu*>(menus->mainMenu.Get()));

    SlideAgeTo(8);
    EXPECT_EQ(SliderPage().AgeText->text, "8");
    EXPECT_TRUE(SliderPage().OkayButton->Interactable());
    hk::test::HeadlessShot(rt, "age_page_moved.png");
}

TEST_P(SliderAge, TheAgeSlidToIsShownAndSavedWhenOkIsPressed) {
    const AgeCase c = GetParam();
    OpenAtAgePage();
    for (int age : c.slides) SlideAgeTo(age);
    EXPECT_EQ(SliderPage().AgeText->text, c.shown);
    Tap(SliderPage().OkayButton.Get());
    // An adult age is a grown-up's word: nothing is saved until the gate is passed.
    if (c.saved >= Plumwick::PWConsentForm::kConsentAge) {
        EXPECT_TRUE(Showing());
        EXPECT_FALSE(GameData::HasKey(GameData::kHasPickedAgeKey));
        PassParentalGate();
    }

    EXPECT_FALSE(Showing());
    EXPECT_EQ(rt.Platform().Store().GetInt(GameData::kHasPickedAgeKey), 1);
    EXPECT_EQ(rt.Platform().Store().GetInt(GameData::kPlayerAgeKey), c.saved);
    EXPECT_EQ(GameManager::Instance().playerAge, c.saved);
    EXPECT_EQ(events->back(),
              (Event{AnalyticsEvents::kAgeSelectInput, {{AnalyticsEvents::kAgeParameter, c.saved}}}));
}

INSTANTIATE_TEST_SUITE_P(Ages, SliderAge,
                         ::testing::Values(AgeCase{{10, 1}, "1", 1}, AgeCase{{12}, "12", 12},
                                           AgeCase{{64}, "64", 64}, AgeCase{{65}, "65+", 65},
                                           AgeCase{{90}, "65+", 65}));

struct AdvertCase {
    int age;
    bool inRegion;
    bool asked;
    const char* rating;
    ChildDirected childDirected;
};

class SliderAgeAdverts : public test::AdsScene, public ::testing::WithParamInterface<AdvertCase> {};

// The age decides the adverts' rating and who is asked for consent: never a child, and in the region a
// teenager only after a grown-up passed the gate.
TEST_P(SliderAgeAdverts, TheAnswerSetsTheAdvertsUpForThatAge) {
    const AdvertCase c = GetParam();
    OpenAtAgePage();
    AnswerLookup(c.inRegion);
    AnswerAgePage(c.age);
    rt.RunFrames(2);
    EXPECT_EQ(ParentalGate::Instance().Asking(), c.asked);
    if (c.asked) {
        PassParentalGate();
        EXPECT_TRUE(Form().IsPanelShowing());
        Tap(Form().noButton.Get());
    }
    EXPECT_FALSE(Form().IsPanelShowing());
    EXPECT_FALSE(Plumwick::PWConsentForm::personalisedAdsAllowed());
    rt.RunFrames(1);
    ASSERT_TRUE(adverts->FinishInitializing());
    ASSERT_TRUE(rt.RunUntil([&] { return !adverts->Loads().empty(); }, 3.0));
    const hk::AdRequestConfiguration& config = adverts->Loads().at(0).configuration;
    EXPECT_EQ(config.maxAdContentRating, c.rating);
    EXPECT_EQ(config.tagForChildDirectedTreatment, c.childDirected);
}

INSTANTIATE_TEST_SUITE_P(Ages, SliderAgeAdverts,
                         ::testing::Values(AdvertCase{5, false, false, "G", ChildDirected::True},
                                           AdvertCase{12, true, false, "T", ChildDirected::True},
                                           AdvertCase{13, true, true, "T", ChildDirected::False}));

// Closing the gate after an adult age, by its cross or the back key, leaves the question up with nothing
// saved: the child's settings hold, and a child's age is still taken.
TEST_F(SliderAge, ClosingTheGateAfterAnAdultAgeSavesNothing) {
    OpenAtAgePage();
    for (const auto& [way, close] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"cross", [&] { Tap(ParentalGate::Instance().cancelButton.Get()); }},
             {"back key", [&] { PressBack(); }}}) {
        SCOPED_TRACE(way);
        AnswerAgePage(30);
        ASSERT_TRUE(ParentalGate::Instance().Asking());
        close();
        rt.RunFrames(2);
        EXPECT_FALSE(ParentalGate::Instance().Asking());
        EXPECT_TRUE(Showing());
        EXPECT_FALSE(GameData::HasKey(GameData::kHasPickedAgeKey));
        EXPECT_FALSE(GameData::HasKey(GameData::kPlayerAgeKey));
        EXPECT_EQ(Count(AnalyticsEvents::kAgeSelectInput), 0);
    }
    AnswerAgePage(7);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(GameData::PlayerAge(), 7);
}

TEST_F(SliderAge, OnceAnsweredThePageIsNeverAskedAgain) {
    OpenAtAgePage();
    AnswerAgePage(9);
    rt.Scenes().Load(Preloader::kMainScene);
    rt.RunFrames(3);
    menus = &MenuManager::Instance();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Count(AnalyticsEvents::kAgeSelectActivated), 1);
    EXPECT_EQ(GameManager::Instance().playerAge, 9);
    Tap(menus->mainMenu->playBtn.Get());
    EXPECT_EQ(menus->CurrentMenu(), static_cast<IMenu*>(menus->worldViewMenu.Get()));
}

// The grown-ups' links of the page open the settings' pages only past the gate, and leave the question up.
TEST_F(SliderAge, ItsLinksOpenTheirPagesPastTheGateAndTheQuestionStays) {
    const SettingsLoader::Result shipped = SettingsLoader::LoadFile(GameScenes::kSettingsFile);
    ASSERT_TRUE(shipped.settings) << shipped.error;
    OpenAtAgePage();
    for (const auto& [button, url] :
         {std::pair{SliderPage().tosButton.Get(), shipped.settings->termsOfServiceUrl},
          std::pair{SliderPage().privacyButton.Get(), shipped.settings->privacyPolicyUrl}}) {
        SCOPED_TRACE(url);
        pages->clear();
        Tap(button);
        EXPECT_TRUE(pages->empty());
        PassParentalGate();
        EXPECT_EQ(*pages, std::vector<std::string>{url});
        EXPECT_TRUE(Showing());
    }

    // Without a browser a message says so, over the page, and OK goes back to the question.
    browser->hasBrowser = false;
    Tap(SliderPage().privacyButton.Get());
    PassParentalGate();
    rt.RunFrames(1);
    MessageBox& box = MessageBox::Instance();
    ASSERT_TRUE(box.IsShowingDialog());
    EXPECT_EQ(box.description->text, WebLink::kNoBrowserMessage);
    hk::test::HeadlessShot(rt, "age_page_no_browser.png");
    Tap(box.okayBtn.Get());
    rt.RunFrames(1);
    EXPECT_FALSE(box.IsShowingDialog());
    EXPECT_TRUE(Showing());
    AnswerAgePage(6);
    EXPECT_EQ(GameData::PlayerAge(), 6);
}

}  // namespace
}  // namespace herd
