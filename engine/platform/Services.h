// The platform services the game uses. Each is an interface with a real implementation (installed by the
// front end) and a test double (the default), so the game runs the same in tests, headless and windowed.
#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/MemoryAnalyticsClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Vibration.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PreferenceStore.h"

namespace hk {

class Services {
public:
    PreferenceStore& Store() { return *store_; }
    void SetStore(std::unique_ptr<PreferenceStore> _s) { store_ = std::move(_s); }
    DeviceInfo& Device() { return *device_; }
    void SetDevice(std::unique_ptr<DeviceInfo> _d) { device_ = std::move(_d); }
    AnalyticsClient& Analytics() { return *analytics_; }
    void SetAnalytics(std::unique_ptr<AnalyticsClient> _a) { analytics_ = std::move(_a); }
    // Not a swappable service: the front end feeds the sound device from it (Mix on the audio thread).
    Mixer& Audio() { return mixer_; }
    hk::Vibration& Vibration() { return *vibration_; }
    void SetVibration(std::unique_ptr<hk::Vibration> _v) { vibration_ = std::move(_v); }
    UrlOpener& Urls() { return *urls_; }
    void SetUrls(std::unique_ptr<UrlOpener> _u) { urls_ = std::move(_u); }

private:
    std::unique_ptr<PreferenceStore> store_ = std::make_unique<MemoryStore>();
    std::unique_ptr<DeviceInfo> device_ = std::make_unique<DeviceInfo>();
    std::unique_ptr<AnalyticsClient> analytics_ = std::make_unique<MemoryAnalyticsClient>();
    std::unique_ptr<hk::Vibration> vibration_ = std::make_unique<RecordedVibration>();
    std::unique_ptr<UrlOpener> urls_ = std::make_unique<RecordedUrlOpener>();
    Mixer mixer_;
};

}  // namespace hk
