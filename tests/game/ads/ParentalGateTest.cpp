// The grown-ups' gate on the real main scene: a number in words typed on its keypad, a new one at every
// opening and after every wrong answer, three wrong answers close it and keep it shut for a minute, and
// closing it closes what it guarded, the consent form's included.
#include <gtest/gtest.h>

#include <functional>

#include "game/ads/ParentalGate.h"
#include "game/ui/MenuMain.h"
#include "tests/support/AdsScene.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

TEST(ParentalGateWords, NumbersAreWrittenAsAGrownUpReadsThem) {
    for (const auto& [number, words] :
         std::vector<std::pair<int, std::string>>{{100, "one hundred"},
                                                  {101, "one hundred and one"},
                                                  {115, "one hundred and fifteen"},
                                                  {340, "three hundred and forty"},
                                                  {642, "six hundred and forty-two"},
                                                  {999, "nine hundred and ninety-nine"}}) {
        EXPECT_EQ(ParentalGate::InWords(number), words);
        EXPECT_EQ(test::MainSceneRun::NumberInWords(words), number);
    }
}

struct Gate : test::AdsScene {
    ParentalGate& TheGate() { return ParentalGate::Instance(); }
    bool GateShowing() { return TheGate().panel->ActiveInHierarchy(); }
    void TypeWrong() { TypeOnGate((NumberInWords(TheGate().questionText->text) + 1) % 1000); }
};

TEST_F(Gate, EveryOpeningAsksANewNumberAndThreeWrongAnswersShutItForAMinute) {
    Open();
    Tap(menus->mainMenu->privacyBtn.Get());
    const std::string first = TheGate().questionText->text;
    Tap(TheGate().cancelButton.Get());
    Tap(menus->mainMenu->privacyBtn.Get());
    EXPECT_NE(TheGate().questionText->text, first);

    for (int i = 0; i < ParentalGate::kTries; ++i) {
        ASSERT_TRUE(GateShowing()) << i;
        TypeWrong();
    }
    EXPECT_FALSE(GateShowing());
    EXPECT_TRUE(pages->empty());

    // Shut: the card says so, with only its cross, for a minute of real time.
    Tap(menus->mainMenu->privacyBtn.Get());
    ASSERT_TRUE(GateShowing());
    EXPECT_FALSE(TheGate().keypad->ActiveInHierarchy());
    EXPECT_EQ(TheGate().askText->text, ParentalGate::kShut);
    hk::test::HeadlessShot(rt, "parental_gate_shut.png");
    Tap(TheGate().cancelButton.Get());
    rt.RunSeconds(ParentalGate::kShutSeconds);
    Tap(menus->mainMenu->privacyBtn.Get());
    ASSERT_TRUE(TheGate().keypad->ActiveInHierarchy());
    PassParentalGate();
    EXPECT_EQ(pages->size(), 1u);
}

struct GateClose : Gate, ::testing::WithParamInterface<bool> {};

// An EEA teenager's gate before the consent form: closing it, by the cross or the back key, closes the
// form's question for this run instead of bringing the gate back the next frame; the main menu's consent
// button asks again.
TEST_P(GateClose, BeforeTheConsentFormItStaysClosedUntilAskedAgain) {
    Aged(15);
    Open();
    AnswerLookup(true);
    rt.RunFrames(1);
    ASSERT_TRUE(TheGate().Asking());
    if (GetParam())
        Tap(TheGate().cancelButton.Get());
    else
        PressBack();
    rt.RunFrames(30);
    EXPECT_FALSE(GateShowing());
    EXPECT_FALSE(Form().IsPanelShowing());
    EXPECT_FALSE(Plumwick::PWConsentForm::hasPickedConsentManually());

    menus->mainMenu->Show();
    ASSERT_TRUE(menus->mainMenu->consentBtn->Object().ActiveInHierarchy());
    Tap(menus->mainMenu->consentBtn.Get());
    PassParentalGate();
    EXPECT_TRUE(Form().IsPanelShowing());
}

INSTANTIATE_TEST_SUITE_P(Ways, GateClose, ::testing::Bool(),
                         [](const auto& _info) { return _info.param ? "Cross" : "BackKey"; });

}  // namespace
}  // namespace herd
