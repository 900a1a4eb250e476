/*
 * Fills the services with defaults so that a fresh Services works without a front end, and lets a
 * setter swap one at a time. A swap destroys the service that was there, so a reference taken from
 * the getter earlier must not be used afterwards. Poll drives whichever ones are installed.
 */
#include "engine/platform/Services.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/AdvertNetwork.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/MemoryAnalyticsClient.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/ScriptedAdvertNetwork.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Vibration.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PreferenceStore.h"

namespace hk {

// http_ takes the queue by reference, which works because mainThread_ is declared first: it is
// built before http_ and destroyed after it.
Services::Services()
    : mainThread_(std::make_unique<MainThreadQueue>()),
      store_(std::make_unique<MemoryStore>()),
      device_(std::make_unique<DeviceInfo>()),
      analytics_(std::make_unique<MemoryAnalyticsClient>()),
      vibration_(std::make_unique<RecordedVibration>()),
      urls_(std::make_unique<RecordedUrlOpener>()),
      mixer_(std::make_unique<Mixer>()),
      network_(std::make_unique<SwitchedNetwork>()),
      http_(std::make_unique<ScriptedHttpClient>(*mainThread_)),
      adverts_(std::make_unique<ScriptedAdvertNetwork>()) {}

// Defined here, where the service types are complete, because unique_ptr must be able to delete
// them.
Services::~Services() = default;

void Services::SetStore(std::unique_ptr<PreferenceStore> _s) { store_ = std::move(_s); }
void Services::SetDevice(std::unique_ptr<DeviceInfo> _d) { device_ = std::move(_d); }
void Services::SetAnalytics(std::unique_ptr<AnalyticsClient> _a) { analytics_ = std::move(_a); }
void Services::SetVibration(std::unique_ptr<hk::Vibration> _v) { vibration_ = std::move(_v); }
void Services::SetUrls(std::unique_ptr<UrlOpener> _u) { urls_ = std::move(_u); }
void Services::SetNetwork(std::unique_ptr<NetworkReachability> _n) { network_ = std::move(_n); }
void Services::SetHttp(std::unique_ptr<HttpClient> _h) { http_ = std::move(_h); }
void Services::SetAdverts(std::unique_ptr<AdvertNetwork> _a) { adverts_ = std::move(_a); }

void Services::Poll(double _realNow) {
    adverts_->Tick(_realNow);
    // Drained after Tick, so news posted during Tick need not wait for the next frame.
    mainThread_->Drain();
    urls_->Poll();
}

}  // namespace hk
