// Builds the advertising side of the main scene: the ad manager's holder with the settings' ids, the
// loading screen shown while a video advert is asked for, the parental gate, and the consent form's
// yes/no card with its region lookup.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HouseAdvertScreen.h"
#include "game/content/Settings.h"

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
