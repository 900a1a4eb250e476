/*
 * Plays the main menu with taps and checks what the player then sees, what is saved and which
 * pages open. What the menu reads on opening, such as a saved switch or the device's version text,
 * has to be set before Open(). After that the tests tap buttons and read the results back from the
 * menus, GameData and the sound sources. The consent button and the parents' links stand behind
 * the parental gate, so such a tap takes effect only after PassParentalGate().
 */
#include <gtest/gtest.h>

#include "game/ads/PWConsentForm.h"
#include "game/content/SettingsLoader.h"
#include "game/core/Settings.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

using MainMenu = test::MainSceneRun;

TEST_F(MainMenu, TheConsentButtonIsOfferedFromThirteenOnceTheLookupFoundTheRegionNeedsIt) {
    Open();
    MenuMain& main = *menus->mainMenu;
    struct Case {
        int age;
        bool lookupDone, inRegion, shown;
    };
    // The second row shows the button; the first, third and fourth each change one input of it
    // (age 12, no lookup, outside the region) and lose it. The last row has to be a shown one,
    // because the tap after the loop needs the button on screen.
    for (const Case c :
         {Case{12, true, true, false}, Case{13, true, true, true}, Case{13, false, true, false},
          Case{13, true, false, false}, Case{40, true, true, true}}) {
        GameData::SetPlayerAge(c.age);
        menus->consentMenu->downloadedEEALocation = c.lookupDone;
        menus->consentMenu->isInEEAOrUnknown = c.inRegion;
        // Shown again, as after going home from the world.
        menus->ClearToMainMenu(true);
        rt.RunFrames(1);
        EXPECT_EQ(main.consentBtn->Object().ActiveInHierarchy(), c.shown)
            << "age " << c.age << ", lookup " << c.lookupDone << ", region " << c.inRegion;
    }

    // The button opens the form for a player in the region, once a grown-up passed the gate.
    Tap(main.consentBtn.Get());
    // Still closed here: the tap alone brings up only the gate.
    EXPECT_FALSE(menus->consentMenu->IsPanelShowing());
    hk::test::HeadlessShot(rt, "parental_gate.png");
    PassParentalGate();
    EXPECT_TRUE(menus->consentMenu->IsPanelShowing());
    rt.RunFrames(1);
    hk::test::HeadlessShot(rt, "consent_form.png");
}

TEST_F(MainMenu, ShowsTheVersionAfterV) {
    rt.Platform().Device().versionText = "1.2.3";
    Open();
    EXPECT_EQ(menus->mainMenu->versionNoTxt->text, "v:1.2.3");
}

// Both switches start unmuted. The second tap puts each one back, so the music round leaves
// nothing muted for the sound round.
TEST_F(MainMenu, EachSwitchClicksThenFlipsItsSavedSettingAndItsPicture) {
    Open();
    MenuMain& main = *menus->mainMenu;
    AudioManager& audio = AudioManager::Instance();
    struct Switch {
        const char* name;
        hk::Button* button;
        hk::Image* picture;
        // A function rather than a value, so each check reads the setting as it stands after the
        // tap.
        bool (*muted)();
        const char* on;
        const char* off;
    };
    for (const Switch s : {Switch{"music", main.musicBtn.Get(), main.musicBtnImg.Get(), &GameData::MusicMuted,
                                  MenuPictures::kMusicOn, MenuPictures::kMusicOff},
                           Switch{"sound", main.sfxBtn.Get(), main.sfxBtnImg.Get(), &GameData::SFXMuted,
                                  MenuPictures::kSoundOn, MenuPictures::kSoundOff}}) {
        EXPECT_EQ(s.picture->picture, s.on) << s.name;
        // Silences the click of an earlier tap, which could otherwise still be playing and pass
        // for the click of this one.
        audio.sfxSource->Stop();
        Tap(s.button);
        EXPECT_TRUE(s.muted()) << s.name;
        EXPECT_EQ(s.picture->picture, s.off) << s.name;
        // Even switching the sound off is heard: the click comes first.
        EXPECT_EQ(audio.sfxSource->Clip(), audio.buttonClick) << s.name;
        EXPECT_TRUE(audio.sfxSource->IsPlaying()) << s.name;
        Tap(s.button);
        EXPECT_FALSE(s.muted()) << s.name;
        EXPECT_EQ(s.picture->picture, s.on) << s.name;
    }
    EXPECT_EQ(audio.musicSource->Clip(), audio.mainTheme);
    EXPECT_TRUE(audio.musicSource->Loop());
}

// Only the music is muted, so a menu that drew both pictures from one setting would fail.
TEST_F(MainMenu, TheSavedSwitchesPickThePicturesWhenTheMenuOpens) {
    GameData::SetMusicMuted(true);
    Open();
    EXPECT_EQ(menus->mainMenu->musicBtnImg->picture, MenuPictures::kMusicOff);
    EXPECT_EQ(menus->mainMenu->sfxBtnImg->picture, MenuPictures::kSoundOn);
}

TEST_F(MainMenu, TheParentsLinksOpenTheWebPagesOfTheSettingsFile) {
    Open();
    // The expected addresses come from the settings file itself, so editing them there needs no
    // change here. The order matters below: terms first, then privacy.
    const SettingsLoader::Result shipped = SettingsLoader::LoadFile(GameScenes::kSettingsFile);
    ASSERT_TRUE(shipped.settings) << shipped.error;
    Tap(menus->mainMenu->tosBtn.Get());
    PassParentalGate();
    Tap(menus->mainMenu->privacyBtn.Get());
    PassParentalGate();
    EXPECT_EQ(*pages, (std::vector<std::string>{shipped.settings->termsOfServiceUrl,
                                                shipped.settings->privacyPolicyUrl}));
}

// Play replaces the main menu instead of covering it, so the stack holds one entry.
TEST_F(MainMenu, PlayLeavesTheWorldViewAloneOnTheStack) {
    Open();
    Tap(menus->mainMenu->playBtn.Get());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_TRUE(menus->worldViewMenu->IsPanelShowing());
    EXPECT_FALSE(menus->mainMenu->IsPanelShowing());
}

TEST_F(MainMenu, TheLogoShakesOnOpeningAndAgainEveryFiveSeconds) {
    Save().AgePicked();  // the main menu is seen from the first frame
    Open();
    hk::KeyframeAnimator& logo = *menus->mainMenu->logoAni;
    EXPECT_EQ(logo.CurrentState(), MenuMain::kLogoShake);
    EXPECT_TRUE(logo.IsPlaying());
    rt.RunSeconds(4.9);
    EXPECT_FALSE(logo.IsPlaying());
    EXPECT_FLOAT_EQ(logo.Object().LocalRotation(), 0.0f);
    rt.RunSeconds(0.2);
    EXPECT_TRUE(logo.IsPlaying());
    // A small state time shows that the shake began afresh, not that an old one is still running.
    EXPECT_LT(logo.StateTime(), 0.2f);
    rt.RunSeconds(5.1);
    EXPECT_TRUE(logo.IsPlaying());
}

}  // namespace
}  // namespace herd
