// What the settings file says: the web pages the parents' links open and the advert network's ids and
// addresses. Checked when it is read, so the game can rely on every value being there.
#pragma once

#include <string>

namespace herd {

struct Settings {
    // Opened in the system browser from the main menu and the age page.
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    // The advert network's application, its ad units and the device that is shown test adverts.
    std::string advertApplicationId;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string testDeviceId;
    // The whole address of the region lookup that tells whether consent must be asked.
    std::string consentConfigUrl;
};

}  // namespace herd
