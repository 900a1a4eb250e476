/*
 * Runs the main menu: Start wires the buttons and begins the music, while Show brings the switch
 * pictures, the consent button and the version up to date on each visit. The logo keeps shaking
 * because PickLogoAnimation starts a routine that waits and then calls it again. The sound
 * switches go through the audio manager and redraw their own picture; the other buttons hand over
 * to the menu manager, a web link or the parental gate.
 */
#include "game/ui/MenuMain.h"

#include "engine/core/Runtime.h"
#include "game/ads/PWConsentForm.h"
#include "game/ads/ParentalGate.h"
#include "game/core/GameData.h"
#include "game/creatures/Herd.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/WebLink.h"

namespace herd {

void MenuMain::Start() {
    Connect(playBtn, &MenuMain::PlayOnClick);
    Connect(consentBtn, &MenuMain::ConsentOnClick);
    Connect(tosBtn, &MenuMain::TOSOnClick);
    Connect(privacyBtn, &MenuMain::PrivacyOnClick);
    Connect(sfxBtn, &MenuMain::SFXOnClick);
    Connect(musicBtn, &MenuMain::MusicOnClick);
    Connect(grownUpsBtn, &MenuMain::GrownUpsOnClick);
    AudioManager& audio = AudioManager::Instance();
    audio.PlayMusic(audio.mainTheme, true);
}

void MenuMain::Show() {
    PickLogoAnimation();
    SetBtnSprite(sfxBtnImg.Get(), GameData::SFXMuted(), sfxMuted, sfxNonMuted);
    SetBtnSprite(musicBtnImg.Get(), GameData::MusicMuted(), musicMuted, musicNonMuted);
    if (consentBtn) {
        // Younger players are never asked; older ones only where the law wants it (or it is not known).
        const Plumwick::PWConsentForm* form = MenuManager::Instance().consentMenu.Get();
        // Age alone is not enough: at 13 the button stays hidden until the form exists and both of
        // its location flags are true. Each Show works this out afresh and replaces the state that
        // MenuManager::HideConsentForm left.
        const bool offered = GameData::PlayerAge() >= kConsentAge && form && form->downloadedEEALocation &&
                             form->isInEEAOrUnknown;
        consentBtn->Object().SetActive(offered);
    }
    if (versionNoTxt) versionNoTxt->text = kVersionPrefix + GetRuntime().Platform().Device().VersionText();
    IMenu::Show();
}

void MenuMain::SetBtnSprite(hk::Image* _btnImg, bool _bool, const std::string& _sprite,
                            const std::string& _spriteV2) {
    if (_btnImg) _btnImg->picture = _bool ? _sprite : _spriteV2;
}

void MenuMain::PickLogoAnimation() {
    if (logoAni) logoAni->Play(kLogoShake);
    // Finished countdowns are dropped so the list does not grow with each shake. A countdown that
    // calls in here has not ended yet, so a later call removes it.
    std::erase_if(logoCountdowns_, [](const hk::RoutineHandle& _h) { return !_h.Running(); });
    logoCountdowns_.push_back(StartRoutine(LogoAniCountdown()));
}

hk::Routine MenuMain::LogoAniCountdown() {
    // With five waits, a shake at 0 seconds is followed by others at about 5, 10 and 15.
    for (int i = 0; i < kLogoCountdownSeconds; ++i) co_await hk::Wait::Seconds(1.0f);
    PickLogoAnimation();
}

void MenuMain::PlayOnClick() {
    AudioManager::Instance().PlayButtonClick();
    // This also leaves a minigame that is still running, so the world is back before the herd
    // resumes.
    MenuManager::Instance().ClearToWorld(true);
    Herd::Instance().ResumeAll();
}

void MenuMain::ConsentOnClick() {
    AudioManager::Instance().PlayButtonClick();
    // Without a consent form in the scene the tap just clicks.
    if (Plumwick::PWConsentForm* form = MenuManager::Instance().consentMenu.Get()) form->ShowConsentForm();
}

void MenuMain::TOSOnClick() {
    AudioManager::Instance().PlayButtonClick();
    WebLink::Open(tosUrl);
}

void MenuMain::PrivacyOnClick() {
    AudioManager::Instance().PlayButtonClick();
    WebLink::Open(privacyUrl);
}

void MenuMain::GrownUpsOnClick() {
    AudioManager::Instance().PlayButtonClick();
    ParentalGate::Then([] { MenuManager::Instance().DisplayGrownUpsMenu(); });
}

void MenuMain::SFXOnClick() {
    AudioManager::Instance().PlayButtonClick();
    AudioManager::Instance().MuteSFX(!GameData::SFXMuted());
    // Read again, because the value used above was taken before the switch.
    SetBtnSprite(sfxBtnImg.Get(), GameData::SFXMuted(), sfxMuted, sfxNonMuted);
}

void MenuMain::MusicOnClick() {
    AudioManager::Instance().PlayButtonClick();
    AudioManager::Instance().MuteMusic(!GameData::MusicMuted());
    SetBtnSprite(musicBtnImg.Get(), GameData::MusicMuted(), musicMuted, musicNonMuted);
}

}  // namespace herd
