// Builds the advertising side of the main scene: the ad manager's holder with the settings' ids, the
// loading screen shown while a video advert is asked for, the parental gate, and the consent form's
// card with its region lookup: two answers alike, where to change the answer, and the privacy policy.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HouseAdvertScreen.h"
#include "game/core/Settings.h"

namespace herd {

class MenuManager;

class AdsLayout {
public:
    static constexpr const char* kAdsName = "Ads";
    static constexpr const char* kLoadingScreenName = "VideoLoadingScreen";
    static constexpr const char* kConsentTitle = "Adverts for you?";
    static constexpr const char* kConsentText = "May we show adverts picked for your interests?";
    static constexpr const char* kYesText = "Yes";
    static constexpr const char* kNoText = "No";
    static constexpr const char* kChangeLaterText =
        "You can change this at any time: main menu, \"For grown-ups\".";
    static constexpr const char* kPrivacyText = "Privacy";
    static constexpr const char* kPrivacyButtonName = "PrivacyButton";
    // The loading screen and the gate sit over the menus and the tutorial's fingers, under the message box.
    static constexpr int kLoadingCanvasOrder = 17;
    static constexpr int kGateCanvasOrder = 18;

    // What the house advert shows: the game itself, with a unicorn of the herd.
    static hk::HouseAdvertScreen::Creative HouseAdvert();

    // Under _parent (nullptr: at the top of the scene), once the menus of _menus are built.
    static void Build(hk::Runtime& _runtime, hk::GameObject* _parent, const Settings& _settings,
                      MenuManager& _menus);
};

}  // namespace herd
