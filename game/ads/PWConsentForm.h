// The advertising-consent form. It is a menu that is never put on the menu stack: it shows and hides
// itself, and the back key does not close it.
#pragma once

#include "game/ui/IMenu.h"

namespace Plumwick {

class PWConsentForm : public herd::IMenu {
public:
    // Set once a region lookup has succeeded, with its answer.
    bool downloadedEEALocation = false;
    // The region lookup's answer; false until a lookup succeeds.
    bool isInEEAOrUnknown = false;
    bool showing = false;

    // Only players in the region (or where it is unknown) are asked.
    void ShowConsentForm();
    void Show() override;
    void Hide() override;
};

}  // namespace Plumwick
