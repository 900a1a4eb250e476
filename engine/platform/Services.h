// The platform services the game uses. Each is an interface with a real implementation (installed by the
// front end) and a test double (the default, made in Services.cpp), so the game runs the same in tests,
// headless and windowed. The store and the device, which most of the game reads, come with this header;
// the other services are only declared here: include the service's own header to use it.
#pragma once

#include <memory>

#include "engine/platform/DeviceInfo.h"
#include "engine/store/PreferenceStore.h"

namespace hk {

class AnalyticsClient;
class Mixer;
class UrlOpener;
class Vibration;

class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    PreferenceStore& Store() { return *store_; }
    void SetStore(std::unique_ptr<PreferenceStore> _s);
    DeviceInfo& Device() { return *device_; }
    void SetDevice(std::unique_ptr<DeviceInfo> _d);
    AnalyticsClient& Analytics() { return *analytics_; }
    void SetAnalytics(std::unique_ptr<AnalyticsClient> _a);
    // Not a swappable service: the front end feeds the sound device from it (Mix on the audio thread).
    Mixer& Audio() { return *mixer_; }
    hk::Vibration& Vibration() { return *vibration_; }
    void SetVibration(std::unique_ptr<hk::Vibration> _v);
    UrlOpener& Urls() { return *urls_; }
    void SetUrls(std::unique_ptr<UrlOpener> _u);

private:
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<DeviceInfo> device_;
    std::unique_ptr<AnalyticsClient> analytics_;
    std::unique_ptr<hk::Vibration> vibration_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace hk
