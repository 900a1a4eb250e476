// The parents' links on the main menu, tapped as a player taps them: a grown-up passes the gate before
// the browser is asked for the settings' page, and a device without a browser says so.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/ads/ParentalGate.h"
#include "game/content/SettingsLoader.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/WebLink.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/TempFolder.h"

namespace herd {
namespace {

// Reads the shipped settings separately from the scene, so the addresses expected of the links
// come from the file itself. SetUp does not open the scene, because one test opens it with
// settings of its own.
struct WebLinks : test::MainSceneRun {
    void SetUp() override {
        const SettingsLoader::Result shipped = SettingsLoader::LoadFile(GameScenes::kSettingsFile);
        ASSERT_TRUE(shipped.settings) << shipped.error;
        settings = *shipped.settings;
    }
    struct Link {
        const char* name;
        hk::Button* button;
        std::string url;
    };
    // Call this only after Open: the buttons are looked up in the scene's menus.
    std::vector<Link> Links() const {
        return {{"terms of service", menus->mainMenu->tosBtn.Get(), settings.termsOfServiceUrl},
                {"privacy policy", menus->mainMenu->privacyBtn.Get(), settings.privacyPolicyUrl}};
    }
    hk::GameObject& KeyOne() const { return ParentalGate::Instance().keys.at(1)->Object(); }
    Settings settings;
};

TEST_F(WebLinks, EachLinkOpensItsPageOnlyOnceAGrownUpTypedTheNumberAsked) {
    Open();
    ParentalGate& gate = ParentalGate::Instance();
    for (const Link& link : Links()) {
        // The list of requested pages carries over between links, so it is emptied for the
        // comparison with a single address.
        pages->clear();
        Tap(link.button);
        EXPECT_TRUE(gate.panel->ActiveInHierarchy()) << link.name;
        const bool pictured = link.button == menus->mainMenu->privacyBtn.Get();
        if (pictured) hk::test::HeadlessShot(rt, "web_link_gate.png");
        // A wrong number opens nothing and asks another.
        const std::string asked = gate.questionText->text;
        // One more than the number asked is wrong for certain, and the remainder keeps it below
        // 1000: 412 becomes 413, and 999 becomes 0.
        TypeOnGate((NumberInWords(asked) + 1) % 1000);
        EXPECT_TRUE(gate.Asking()) << link.name;
        EXPECT_NE(gate.questionText->text, asked) << link.name;
        EXPECT_TRUE(pages->empty()) << link.name;

        // The gate is still open after the wrong number, so this answers the new question without
        // a second tap on the link.
        PassParentalGate();
        EXPECT_EQ(*pages, std::vector<std::string>{link.url}) << link.name;
        EXPECT_FALSE(gate.panel->ActiveInHierarchy()) << link.name;
        EXPECT_FALSE(MessageBox::Instance().IsShowingDialog()) << link.name;
    }
}

TEST_F(WebLinks, ClosingTheGateOpensNothingThenOrLater) {
    Open();
    struct Way {
        const char* name;
        std::function<void(WebLinks&)> close;
    };
    for (const Way& way :
         {Way{"cross", [](WebLinks& _t) { _t.Tap(ParentalGate::Instance().cancelButton.Get()); }},
          Way{"back key", [](WebLinks& _t) { _t.PressBack(); }}}) {
        Tap(menus->mainMenu->privacyBtn.Get());
        way.close(*this);
        EXPECT_FALSE(ParentalGate::Instance().panel->ActiveInHierarchy()) << way.name;
        // The back key must be used up by the gate alone and leave the menus as they were.
        EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()}) << way.name;
        // Tapping where the keys were is now a touch on the main menu.
        for (int i = 0; i < ParentalGate::kDigits; ++i) finger.Tap(hk::test::ScreenOf(KeyOne()));
        EXPECT_TRUE(pages->empty()) << way.name;
    }
}

TEST_F(WebLinks, WithTheGateTurnedOffInTheSettingsALinkOpensAtOnce) {
    std::ifstream shipped(GameScenes::kSettingsFile);
    nlohmann::json doc = nlohmann::json::parse(shipped);
    // Only this switch changes. The rest of the shipped settings is copied, so the expected
    // address still matches the one loaded in SetUp.
    doc["parentalGate"]["enabled"] = false;
    const hk::test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.json";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before Open reads it.
    std::ofstream(file) << doc.dump();
    Open(file);
    Tap(menus->mainMenu->tosBtn.Get());
    EXPECT_EQ(*pages, std::vector<std::string>{settings.termsOfServiceUrl});
    EXPECT_FALSE(ParentalGate::Instance().panel->ActiveInHierarchy());
}

TEST_F(WebLinks, WithoutABrowserTheLinkShowsAMessageWithAPictureInsteadOfNothing) {
    Open();
    browser->hasBrowser = false;
    Tap(menus->mainMenu->privacyBtn.Get());
    PassParentalGate();
    // The message box shows what it was given on its next frame, so one has to pass before the
    // checks.
    rt.RunFrames(1);
    // The page was still asked for once. The message follows from the failed request and does not
    // take its place.
    EXPECT_EQ(*pages, std::vector<std::string>{settings.privacyPolicyUrl});
    MessageBox& box = MessageBox::Instance();
    ASSERT_TRUE(box.IsShowingDialog());
    EXPECT_EQ(box.description->text, WebLink::kNoBrowserMessage);
    EXPECT_EQ(box.meaningPicture->picture, MessageBoxPictures::kNoBrowser);
    EXPECT_TRUE(box.meaningPicture->Object().ActiveInHierarchy());
    hk::test::HeadlessShot(rt, "web_link_no_browser.png");
    Tap(box.okayBtn.Get());
    rt.RunFrames(1);
    EXPECT_FALSE(box.IsShowingDialog());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
}

}  // namespace
}  // namespace herd
