// The grown-ups' corner of the main menu on the real main scene: it opens only past the gate, shows the
// saved age and consent, and what a grown-up changes there is saved at once and followed by the very next
// advert request; the sound switches switch; the cross and the back key go back to the main menu.
#include <gtest/gtest.h>

#include "game/ads/AdManager.h"
#include "game/ui/MenuGrownUps.h"
#include "game/ui/MenuMain.h"
#include "tests/support/AdsScene.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

using ChildDirected = hk::AdRequestConfiguration::ChildDirected;

struct GrownUpsCorner : test::AdsScene {
    MenuGrownUps& Corner() { return *menus->grownUpsMenu; }
    bool CornerShowing() { return Corner().panel->ActiveInHierarchy(); }
    void OpenCorner() {
        Tap(menus->mainMenu->grownUpsBtn.Get());
        ASSERT_FALSE(CornerShowing());
        PassParentalGate();
        ASSERT_TRUE(CornerShowing());
    }
    const hk::AdvertNetwork::LoadRecord& LastLoad() const { return adverts->Loads().back(); }
};

TEST_F(GrownUpsCorner, ChangedAgeAndConsentAreSavedAndTheNextAdvertRequestFollows) {
    Aged(15);
    Open();
    ASSERT_NO_FATAL_FAILURE(CreateAds());
    // Outside the region a teenager's adverts may be personalised.
    ASSERT_EQ(Npa(adverts->Loads().size() - 1), "0");

    // The cross closes the gate and the corner never opens.
    Tap(menus->mainMenu->grownUpsBtn.Get());
    Tap(ParentalGate::Instance().cancelButton.Get());
    EXPECT_FALSE(CornerShowing());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});

    ASSERT_NO_FATAL_FAILURE(OpenCorner());
    EXPECT_EQ(Corner().ageTxt->text, "15");
    EXPECT_EQ(Corner().consentTxt->text, MenuGrownUps::kConsentOn);
    hk::test::HeadlessShot(rt, "grown_ups_corner.png");

    const size_t loads = adverts->Loads().size();
    Tap(Corner().consentBtn.Get());
    EXPECT_EQ(Corner().consentTxt->text, MenuGrownUps::kConsentOff);
    EXPECT_FALSE(GameData::PersonalisedAdsAllowed());
    ASSERT_GT(adverts->Loads().size(), loads);
    EXPECT_EQ(Npa(adverts->Loads().size() - 1), "1");

    // Down to 12: a child's adverts, and no consent to give.
    for (int i = 0; i < 3; ++i) Tap(Corner().ageDownBtn.Get());
    EXPECT_EQ(Corner().ageTxt->text, "12");
    EXPECT_EQ(GameData::PlayerAge(), 12);
    EXPECT_EQ(GameManager::Instance().playerAge, 12);
    EXPECT_EQ(LastLoad().configuration.tagForChildDirectedTreatment, ChildDirected::True);
    EXPECT_FALSE(Corner().consentSwitch->ActiveInHierarchy());
    EXPECT_TRUE(Corner().childNote->ActiveInHierarchy());

    // Back up to 18: an adult's rating, still not personalised until a grown-up says so.
    for (int i = 0; i < 6; ++i) Tap(Corner().ageUpBtn.Get());
    EXPECT_EQ(GameData::PlayerAge(), 18);
    EXPECT_EQ(LastLoad().configuration.maxAdContentRating, "MA");
    EXPECT_EQ(LastLoad().configuration.tagForChildDirectedTreatment, ChildDirected::False);
    EXPECT_EQ(Npa(adverts->Loads().size() - 1), "1");
    Tap(Corner().consentBtn.Get());
    EXPECT_EQ(Npa(adverts->Loads().size() - 1), "0");
    EXPECT_TRUE(Plumwick::PWConsentForm::hasPickedConsentManually());
}

TEST_F(GrownUpsCorner, ItsSoundSwitchesSwitchAndTheCrossOrTheBackKeyGoBackToTheMainMenu) {
    Open();
    ASSERT_NO_FATAL_FAILURE(OpenCorner());
    Tap(Corner().musicBtn.Get());
    Tap(Corner().sfxBtn.Get());
    EXPECT_TRUE(GameData::MusicMuted());
    EXPECT_TRUE(GameData::SFXMuted());
    EXPECT_EQ(Corner().musicBtnImg->picture, Corner().musicMuted);
    EXPECT_EQ(Corner().sfxBtnImg->picture, Corner().sfxMuted);
    Tap(Corner().closeBtn.Get());
    EXPECT_FALSE(CornerShowing());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
    EXPECT_EQ(menus->mainMenu->musicBtnImg->picture, menus->mainMenu->musicMuted);

    ASSERT_NO_FATAL_FAILURE(OpenCorner());
    Tap(Corner().musicBtn.Get());
    EXPECT_FALSE(GameData::MusicMuted());
    PressBack();
    EXPECT_FALSE(CornerShowing());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
    EXPECT_EQ(menus->mainMenu->musicBtnImg->picture, menus->mainMenu->musicNonMuted);
}

}  // namespace
}  // namespace herd
