#include "game/ads/PWConsentForm.h"

#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"

namespace Plumwick {

void PWConsentForm::ShowConsentForm() {
    if (!isInEEAOrUnknown) return;
    herd::AnalyticsManager::Instance().LogEvent(herd::AnalyticsEvents::kGdprActivated);
    Show();
}

void PWConsentForm::Show() {
    if (panel) panel->SetActive(true);
    showing = true;
}

void PWConsentForm::Hide() {
    showing = false;
    if (panel) panel->SetActive(false);
}

}  // namespace Plumwick
