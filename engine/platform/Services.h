// The platform services the game uses. Each is an interface with a real implementation (installed by the
// front end) and a test double (the default, made in Services.cpp), so the game runs the same in tests,
// headless and windowed. The store and the device, which most of the game reads, come with this header;
// the other services are only declared here: include the service's own header to use it.
#pragma once

#include <memory>

#include "engine/platform/DeviceInfo.h"
#include "engine/store/PreferenceStore.h"

namespace hk {

class AdvertNetwork;
class AnalyticsClient;
class HttpClient;
class MainThreadQueue;
class Mixer;
class NetworkReachability;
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
    NetworkReachability& Network() { return *network_; }
    void SetNetwork(std::unique_ptr<NetworkReachability> _n);
    HttpClient& Http() { return *http_; }
    void SetHttp(std::unique_ptr<HttpClient> _h);
    AdvertNetwork& Adverts() { return *adverts_; }
    void SetAdverts(std::unique_ptr<AdvertNetwork> _a);
    // Not a swappable service: where the services' worker threads hand their news to the main thread.
    MainThreadQueue& MainThread() { return *mainThread_; }

    // Once a frame, first thing, on the main thread: runs what the workers posted (the HTTP answers among
    // it), completes web pages handed to a browser, and tells the advert network the real time (_realNow,
    // seconds).
    void Poll(double _realNow);

private:
    // First, so it goes last: the other services' workers post to it until they are gone.
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<DeviceInfo> device_;
    std::unique_ptr<AnalyticsClient> analytics_;
    std::unique_ptr<hk::Vibration> vibration_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<NetworkReachability> network_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<AdvertNetwork> adverts_;
};

}  // namespace hk
