// The first screen of the game: the shaking title, play, the two sound switches, the advert-consent
// button for older players, the parents' links to the terms of service and the privacy policy, the
// grown-ups' corner and the version.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/KeyframeAnimator.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuMain : public IMenu {
public:
    static constexpr const char* kLogoShake = "logoshake";
    static constexpr const char* kVersionPrefix = "v:";
    // The logo shakes again after this many one-second waits.
    static constexpr int kLogoCountdownSeconds = 5;
    // Players this old or older may be asked for advert consent.
    static constexpr int kConsentAge = 13;

    // Set on the scene.
    hk::Ref<hk::KeyframeAnimator> logoAni;
    hk::Ref<hk::Button> playBtn, consentBtn, tosBtn, privacyBtn, sfxBtn, musicBtn, grownUpsBtn;
    hk::Ref<hk::Text> versionNoTxt;
    hk::Ref<hk::Image> sfxBtnImg, musicBtnImg;
    // The switch pictures for each state.
    std::string musicMuted, musicNonMuted, sfxMuted, sfxNonMuted;
    // The web pages of the settings file, opened behind the parental gate.
    std::string tosUrl, privacyUrl;

    void Show() override;
    // The main menu is the bottom of every way back: the back key leaves it open.
    void OnBackButtonPressed() override {}
    // _sprite when _bool is true, else _spriteV2.
    static void SetBtnSprite(hk::Image* _btnImg, bool _bool, const std::string& _sprite,
                             const std::string& _spriteV2);
    // Shakes the logo and starts the countdown to the next shake. Every call starts a countdown of its
    // own, so each visit to the menu adds one more.
    void PickLogoAnimation();

    void PlayOnClick();
    void ConsentOnClick();
    void TOSOnClick();
    void PrivacyOnClick();
    // The grown-ups' corner, past the parental gate.
    void GrownUpsOnClick();
    // The click is heard before the switch changes, so turning sounds off still clicks.
    void SFXOnClick();
    void MusicOnClick();

protected:
    void Start() override;

private:
    hk::Routine LogoAniCountdown();

    std::vector<hk::RoutineHandle> logoCountdowns_;
};

}  // namespace herd
