// What the settings file says: the web pages the parents' links open and the advert network's ids and
// addresses. Checked when it is read, so the game can rely on every value being there.
#pragma once

#include <string>

namespace herd {

struct Settings {
    // Opened in the system browser from the main menu and the age page.
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    // The advert network's application, its ad units, the device that is shown test adverts, and the name
    // of the ad manager's scene object.
    std::string advertApplicationId;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string testDeviceId;
    std::string adManagerObjectName = "PWAdManager";
    // The whole address of the region lookup that tells whether consent must be asked, a certificate file
    // trusted besides the system's for a private endpoint (empty: none), and the lookup's time limits.
    std::string consentConfigUrl;
    std::string consentCaFile;
    int consentConnectTimeoutMs = 5000;
    int consentTimeoutMs = 10000;
    // A grown-up's task before the web links and the consent form; a family may turn it off.
    bool parentalGate = true;
};

}  // namespace herd
