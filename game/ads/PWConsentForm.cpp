#include "game/ads/PWConsentForm.h"

#include <cassert>

#include "engine/core/Runtime.h"
#include "engine/platform/NetworkReachability.h"
#include "game/ads/AdManager.h"
#include "game/ads/ParentalGate.h"
#include "game/ads/RegionAnswer.h"
#include "game/core/GameData.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"

namespace Plumwick {

bool PWConsentForm::hasPickedConsent() { return herd::GameData::HasPickedConsent(); }
bool PWConsentForm::hasPickedConsentManually() { return herd::GameData::HasPickedConsentManually(); }
bool PWConsentForm::personalisedAdsAllowed() { return herd::GameData::PersonalisedAdsAllowed(); }

void PWConsentForm::Start() {
    assert(panel && "the consent form needs its panel");
    assert(yesButton && noButton && "the consent form needs its yesButton and noButton");
    Connect(yesButton, &PWConsentForm::YesOnClick);
    Connect(noButton, &PWConsentForm::NoOnClick);
    lookupRoutine_ = StartRoutine(RegionLookup());
}

hk::Routine PWConsentForm::RegionLookup() {
    while (!downloadedEEALocation) {
        // One lookup at a time: a slow one is waited for rather than joined by a new one every second.
        if (!downloadingJSON && GetRuntime().Platform().Network().Reachable()) {
            // Raised before the request goes out, so that an answer delivered during the call
            // itself can lower it again. Set afterwards, it would stay up and no further lookup
            // would start.
            downloadingJSON = true;
            // The answer may arrive after the form is gone, so the callback holds a reference it
            // can test instead of a bare pointer.
            const hk::Ref<PWConsentForm> self(this);
            GetRuntime().Platform().Http().Get(lookup, [self](const hk::HttpResponse& _response) {
                if (self) self->OnLookupAnswered(_response);
            });
        }
        co_await hk::Wait::Seconds(kLookupSeconds);
    }
}

void PWConsentForm::OnLookupAnswered(const hk::HttpResponse& _response) {
    downloadingJSON = false;
    std::string reason = _response.error;
    const std::optional<bool> inRegion =
        _response.ok ? RegionAnswer::Parse(_response.body, reason) : std::nullopt;
    if (!inRegion) {
        // Retried every second: without a network the same failure would fill the log. The same failure
        // is the same error; its details may name a time that changes every time ("after 33 ms").
        if (reason != lastLookupFailure_)
            GetLog().Error(kLookupFailedLog + reason +
                           (_response.detail.empty() ? "" : ": " + _response.detail));
        lastLookupFailure_ = std::move(reason);
        return;
    }
    downloadedEEALocation = true;
    isInEEAOrUnknown = *inRegion;
    // The main menu's consent button, by the main menu's own rule: never for a child.
    herd::MenuManager& menus = herd::MenuManager::Instance();
    if (menus.mainMenu && menus.mainMenu->consentBtn)
        menus.mainMenu->consentBtn->Object().SetActive(isInEEAOrUnknown &&
                                                       herd::GameData::PlayerAge() >= kConsentAge);
}

void PWConsentForm::Update() {
    // A scene without adverts (the menus on their own) has nothing to decide.
    if (!GetRuntime().Managers().Find<Ads>()) return;
    // Nothing is asked of the advert network before the age page is answered.
    if (!herd::GameData::HasPickedAge()) return;
    Ads::AdManager& ads = Ads::AdsInstance();
    // The adverts are there once the age is, the region known or not: until it is, and consent with it,
    // the ad manager asks for every advert as for a child, never personalised.
    if (ads.AdsCreated() == Ads::CreationStatus::NotCreated) ads.Create();
    if (ads.Settled() || !downloadedEEALocation) return;
    const int age = herd::GameData::PlayerAge();
    if (!isInEEAOrUnknown) {
        SetPersonalisedAdsStatus(age >= kConsentAge);
    } else if (age < kConsentAge) {
        SetPersonalisedAdsStatus(false);
    } else if (!hasPickedConsentManually()) {
        // A grown-up who closed the gate before the form said "not now": it waits for the main menu.
        if (!putOff_) ShowConsentForm();
        return;
    }
    ads.Settle();
}

void PWConsentForm::ShowConsentForm() {
    // Asked every frame while the answer is missing: once the form or the gate before it is up, it stays.
    if (!isInEEAOrUnknown || showing) return;
    if (const auto* gate = GetRuntime().Managers().Find<herd::ParentalGate>(); gate && gate->Asking()) return;
    const hk::Ref<PWConsentForm> self(this);
    herd::ParentalGate::Then(
        [self] {
            if (!self || self->showing) return;
            herd::AnalyticsManager::Instance().LogEvent(herd::AnalyticsEvents::kGdprActivated);
            self->Show();
        },
        [self] {
            if (self) self->putOff_ = true;
        });
}

void PWConsentForm::Show() {
    panel->SetActive(true);
    showing = true;
}

void PWConsentForm::Hide() {
    showing = false;
    panel->SetActive(false);
}

void PWConsentForm::YesOnClick() { Answer(true); }

void PWConsentForm::NoOnClick() { Answer(false); }

void PWConsentForm::Answer(bool _allowed) {
    herd::AudioManager::Instance().PlayButtonClick();
    SetPersonalisedAdsStatus(_allowed);
    herd::GameData::SetHasPickedConsentManually(true);
    herd::AnalyticsManager::Instance().LogEvent(_allowed ? herd::AnalyticsEvents::kGdprAccepted
                                                         : herd::AnalyticsEvents::kGdprDenied);
    GetLog().Write(_allowed ? kConsentGivenLog : kConsentDeclinedLog);
    herd::MenuManager::Instance().HideConsentForm();
}

void PWConsentForm::SetPersonalisedAdsStatus(bool _areAllowed) {
    herd::GameData::SetHasPickedConsent(true);
    herd::GameData::SetPersonalisedAdsAllowed(_areAllowed);
}

}  // namespace Plumwick
