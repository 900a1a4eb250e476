/*
 * Edits the saved settings: a handler writes through GameData or the audio manager, then calls
 * Refresh, which redraws the whole panel from what is saved. The menu keeps no copy of the
 * settings, so there is no second value to hold in step. Changes of age or consent also pass
 * through AdvertsFollow before the redraw, so the adverts take them up.
 */
#include "game/ui/MenuGrownUps.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/ads/AdManager.h"
#include "game/ads/PWConsentForm.h"
#include "game/ads/SliderAgePage.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"

namespace herd {

void MenuGrownUps::Start() {
    Connect(closeBtn, &MenuGrownUps::CloseOnClick);
    Connect(ageDownBtn, &MenuGrownUps::AgeDownOnClick);
    Connect(ageUpBtn, &MenuGrownUps::AgeUpOnClick);
    Connect(consentBtn, &MenuGrownUps::ConsentOnClick);
    Connect(musicBtn, &MenuGrownUps::MusicOnClick);
    Connect(sfxBtn, &MenuGrownUps::SFXOnClick);
    Connect(gentleBtn, &MenuGrownUps::GentleOnClick);
}

void MenuGrownUps::Show() {
    Refresh();
    IMenu::Show();
}

void MenuGrownUps::Refresh() {
    const int age = GameData::PlayerAge();
    if (ageTxt)
        ageTxt->text = age >= SliderAgePage::kTopAge ? SliderAgePage::kTopAgeText : std::to_string(age);
    // Exactly one of the two is visible: the switch from the consent age up, the note below it.
    const bool asked = age >= Plumwick::PWConsentForm::kConsentAge;
    if (consentSwitch) consentSwitch->SetActive(asked);
    if (childNote) childNote->SetActive(!asked);
    if (consentTxt) consentTxt->text = GameData::PersonalisedAdsAllowed() ? kConsentOn : kConsentOff;
    if (gentleTxt) gentleTxt->text = GameData::CloudJumperGentle() ? kConsentOn : kConsentOff;
    MenuMain::SetBtnSprite(musicBtnImg.Get(), GameData::MusicMuted(), musicMuted, musicNonMuted);
    MenuMain::SetBtnSprite(sfxBtnImg.Get(), GameData::SFXMuted(), sfxMuted, sfxNonMuted);
}

void MenuGrownUps::CloseOnClick() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().PopMenu(true);
}

void MenuGrownUps::StepAge(int _by) {
    AudioManager::Instance().PlayButtonClick();
    // The ends hold: a step down from 1 gives 0, which is clamped to 1 and saved again.
    const int age = std::clamp(GameData::PlayerAge() + _by, 1, SliderAgePage::kTopAge);
    GameData::SetHasPickedAge(true);
    GameData::SetPlayerAge(age);
    // The game manager has its own copy of the age, which must follow the saved one.
    GameManager::Instance().playerAge = GameData::PlayerAge();
    // A child's adverts are never personalised, whatever was answered for an older player.
    if (age < Plumwick::PWConsentForm::kConsentAge) {
        // The refusal is saved as an answer, so stepping the age back up does not bring an earlier
        // yes back; the switch has to be pressed again.
        GameData::SetHasPickedConsent(true);
        GameData::SetPersonalisedAdsAllowed(false);
    }
    AdvertsFollow();
    Refresh();
}

void MenuGrownUps::ConsentOnClick() {
    AudioManager::Instance().PlayButtonClick();
    // The switch is hidden below the consent age, but a press that still arrives must not turn
    // personalised adverts on for a child.
    if (GameData::PlayerAge() < Plumwick::PWConsentForm::kConsentAge) return;
    const bool allowed = !GameData::PersonalisedAdsAllowed();
    GameData::SetHasPickedConsent(true);
    GameData::SetPersonalisedAdsAllowed(allowed);
    // Set for a press here, but not for the automatic refusal in StepAge.
    GameData::SetHasPickedConsentManually(true);
    AnalyticsManager::Instance().LogEvent(allowed ? AnalyticsEvents::kGdprAccepted
                                                  : AnalyticsEvents::kGdprDenied);
    AdvertsFollow();
    Refresh();
}

void MenuGrownUps::MusicOnClick() {
    AudioManager::Instance().PlayButtonClick();
    AudioManager::Instance().MuteMusic(!GameData::MusicMuted());
    Refresh();
}

void MenuGrownUps::SFXOnClick() {
    AudioManager::Instance().PlayButtonClick();
    AudioManager::Instance().MuteSFX(!GameData::SFXMuted());
    Refresh();
}

// Once switched here the setting stays as the grown-up left it, whatever the age becomes.
void MenuGrownUps::GentleOnClick() {
    AudioManager::Instance().PlayButtonClick();
    GameData::SetCloudJumperGentle(!GameData::CloudJumperGentle());
    Refresh();
}

// Nothing is passed along, so callers must save the new values before they call this.
void MenuGrownUps::AdvertsFollow() {
    // A scene without adverts (the menus on their own) has nothing to tell.
    if (!GetRuntime().Managers().Find<Plumwick::Ads>()) return;
    Plumwick::Ads::AdManager& ads = Plumwick::Ads::AdsInstance();
    if (ads.Settled()) ads.Settle();
}

}  // namespace herd
