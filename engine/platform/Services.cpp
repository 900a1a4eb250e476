#include "engine/platform/Services.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/MemoryAnalyticsClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Vibration.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PreferenceStore.h"

namespace hk {

Services::Services()
    : store_(std::make_unique<MemoryStore>()),
      device_(std::make_unique<DeviceInfo>()),
      analytics_(std::make_unique<MemoryAnalyticsClient>()),
      vibration_(std::make_unique<RecordedVibration>()),
      urls_(std::make_unique<RecordedUrlOpener>()),
      mixer_(std::make_unique<Mixer>()) {}

Services::~Services() = default;

void Services::SetStore(std::unique_ptr<PreferenceStore> _s) { store_ = std::move(_s); }
void Services::SetDevice(std::unique_ptr<DeviceInfo> _d) { device_ = std::move(_d); }
void Services::SetAnalytics(std::unique_ptr<AnalyticsClient> _a) { analytics_ = std::move(_a); }
void Services::SetVibration(std::unique_ptr<hk::Vibration> _v) { vibration_ = std::move(_v); }
void Services::SetUrls(std::unique_ptr<UrlOpener> _u) { urls_ = std::move(_u); }

}  // namespace hk
