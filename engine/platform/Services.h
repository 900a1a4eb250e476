// The platform services the game uses. Each is an interface with a real implementation (installed by the
// front end) and a test double (the default), so the game runs the same in tests, headless and windowed.
#pragma once

#include <memory>

#include "engine/platform/DeviceInfo.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PreferenceStore.h"

namespace hk {

class Services {
public:
    PreferenceStore& Store() { return *store_; }
    void SetStore(std::unique_ptr<PreferenceStore> _s) { store_ = std::move(_s); }
    DeviceInfo& Device() { return *device_; }
    void SetDevice(std::unique_ptr<DeviceInfo> _d) { device_ = std::move(_d); }

private:
    std::unique_ptr<PreferenceStore> store_ = std::make_unique<MemoryStore>();
    std::unique_ptr<DeviceInfo> device_ = std::make_unique<DeviceInfo>();
};

}  // namespace hk
