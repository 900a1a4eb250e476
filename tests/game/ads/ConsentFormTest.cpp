// The consent form as a teenager's grown-up sees it on the real main scene: two answers that look alike,
// a line saying where the answer is changed later, and the privacy policy behind the gate as every link.
#include <gtest/gtest.h>

#include "game/ads/AdsLayout.h"
#include "game/content/SettingsLoader.h"
#include "tests/support/AdsScene.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

struct ConsentForm : test::AdsScene {
    void SetUp() override {
        Aged(15);
        Open();
        AnswerLookup(true);
        rt.RunFrames(1);
        PassParentalGate();
        ASSERT_TRUE(Form().IsPanelShowing());
    }
    hk::GameObject& Card() { return *Form().panel->FindDescendant("Card"); }
};

TEST_F(ConsentForm, BothAnswersLookAlikeAndALineSaysWhereToChangeIt) {
    hk::test::HeadlessShot(rt, "consent_form.png");
    const hk::GameObject& yes = Form().yesButton->Object();
    const hk::GameObject& no = Form().noButton->Object();
    const auto* yesFace = yes.GetComponent<hk::Image>();
    const auto* noFace = no.GetComponent<hk::Image>();
    ASSERT_TRUE(yesFace && noFace);
    EXPECT_EQ(yesFace->color, noFace->color);
    EXPECT_EQ(yesFace->bottomColor, noFace->bottomColor);
    EXPECT_EQ(yes.GetComponent<hk::RectTransform>()->SizeDelta(),
              no.GetComponent<hk::RectTransform>()->SizeDelta());
    // Words only: no tick, no cross.
    for (const hk::GameObject* answer : {&yes, &no})
        for (const hk::Image* image : answer->GetComponentsInChildren<hk::Image>(true))
            EXPECT_TRUE(image->picture.empty()) << image->Object().Name();
    const hk::GameObject* later = Card().FindDescendant("Later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->GetComponent<hk::Text>()->text, AdsLayout::kChangeLaterText);
}

TEST_F(ConsentForm, ItsPrivacyLinkOpensThePagePastTheGateAndTheFormStays) {
    const SettingsLoader::Result shipped = SettingsLoader::LoadFile(GameScenes::kSettingsFile);
    ASSERT_TRUE(shipped.settings) << shipped.error;
    hk::GameObject* link = Card().FindDescendant(AdsLayout::kPrivacyButtonName);
    ASSERT_NE(link, nullptr);
    finger.Tap(*link);
    EXPECT_TRUE(pages->empty());
    PassParentalGate();
    EXPECT_EQ(*pages, std::vector<std::string>{shipped.settings->privacyPolicyUrl});
    EXPECT_TRUE(Form().IsPanelShowing());
    Tap(Form().noButton.Get());
    EXPECT_FALSE(Form().IsPanelShowing());
    EXPECT_FALSE(Plumwick::PWConsentForm::personalisedAdsAllowed());
}

}  // namespace
}  // namespace herd
