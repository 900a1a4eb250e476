// The advertising-consent form and the decision around it: it creates the ad manager as the game starts,
// asks the region lookup whether the player is in the EEA (or the place is unknown), combines the answer
// with the player's age, and either settles consent by itself or asks the player yes or no; then the ad
// manager's requests follow what was settled. It is a menu that is
// never put on the menu stack: it shows and hides itself, and the back key does not close it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/HttpClient.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/ui/IMenu.h"

namespace Plumwick {

class PWConsentForm : public herd::IMenu {
public:
    static constexpr const char* kHasPickedConsentKey = herd::GameData::kHasPickedConsentKey;
    static constexpr const char* kHasPickedConsentManuallyKey = herd::GameData::kHasPickedConsentManuallyKey;
    static constexpr const char* kPersonalisedAdsAllowedKey = herd::GameData::kPersonalisedAdsAllowedKey;
    static constexpr const char* kConsentGivenLog = "PW_ADVERT: CONSENT GIVEN";
    static constexpr const char* kConsentDeclinedLog = "PW_ADVERT: CONSENT DECLINED";
    static constexpr const char* kLookupFailedLog = "PW_ADVERT region lookup failed: ";
    static constexpr double kLookupSeconds = 1.0;
    // Players this old or older answer for themselves where the region asks for it.
    static constexpr int kConsentAge = 13;

    // Set on the scene.
    hk::Ref<hk::Button> yesButton, noButton;
    // The region lookup: the address, the certificate file and the time limits of the settings.
    hk::HttpRequest lookup;

    // The lookup's state for this run (never saved: every start looks it up again).
    bool isInEEAOrUnknown = false;
    bool downloadingJSON = false;
    bool downloadedEEALocation = false;
    bool showing = false;

    // Saved; true when the stored number is above 0.
    static bool hasPickedConsent();
    static bool hasPickedConsentManually();
    static bool personalisedAdsAllowed();

    // Only players in the region (or where it is unknown) are asked, and only once a grown-up passed the
    // parental gate.
    void ShowConsentForm();
    void Show() override;
    void Hide() override;
    // The form needs an answer: the back key leaves it where it is.
    void OnBackButtonPressed() override {}
    void YesOnClick();
    void NoOnClick();
    void SetPersonalisedAdsStatus(bool _areAllowed);

protected:
    void Start() override;
    void Update() override;

private:
    hk::Routine RegionLookup();
    void OnLookupAnswered(const hk::HttpResponse& _response);
    void Answer(bool _allowed);

    hk::RoutineHandle lookupRoutine_;
    std::string lastLookupFailure_;
    // The gate before the form was closed this run: the form is not asked for again by itself.
    bool putOff_ = false;
};

}  // namespace Plumwick
