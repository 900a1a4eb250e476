// Lays out the main menu's panel: the sky, the title over a rainbow (the logo that shakes), a big play
// button, the two sound switches in the bottom right corner, and in the bottom left the parents' corner
// with the terms, the privacy policy and the advert-consent button, the grown-ups' corner's button in the
// top left, and the version.
#pragma once

#include "game/core/Settings.h"
#include "game/ui/MenuMain.h"

namespace herd {

class MainMenuLayout {
public:
    static constexpr const char* kTitle = "HERDKEEPER";
    static constexpr const char* kConsentText = "ADVERTS";
    static constexpr const char* kTermsText = "Terms";
    static constexpr const char* kPrivacyText = "Privacy";
    static constexpr const char* kGrownUpsText = "For grown-ups";
    static constexpr const char* kGrownUpsButtonName = "GrownUpsButton";

    static void Build(MenuMain& _menu, const Settings& _settings);
};

}  // namespace herd
