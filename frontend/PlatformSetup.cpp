#include "frontend/PlatformSetup.h"

#include <system_error>

#include "engine/platform/FileAnalyticsClient.h"
#include "engine/platform/Vibration.h"
#include "engine/store/MemoryStore.h"
#include "frontend/SdlDeviceInfo.h"

namespace hk {

std::filesystem::path DataFolderFor(const AppOptions& _options) {
    if (!_options.dataDir.empty()) return _options.dataDir;
    char* pref = SDL_GetPrefPath("", "herdkeeper");
    std::filesystem::path folder = pref ? pref : ".";
    SDL_free(pref);
    return folder;
}

std::unique_ptr<PreferenceStore> OpenSaveStore(const std::filesystem::path& _folder, Log& /*_log*/,
                                               std::string& _error) {
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec) {
        _error = "cannot make the data folder " + _folder.string() + ": " + ec.message();
        return nullptr;
    }
    return std::make_unique<MemoryStore>();
}

bool InstallServices(Runtime& _runtime, const AppOptions& _options, SDL_Renderer* _renderer, std::string& _error) {
    const std::filesystem::path folder = DataFolderFor(_options);
    auto store = OpenSaveStore(folder, _runtime.GetLog(), _error);
    if (!store) return false;
    Services& services = _runtime.Platform();
    services.SetStore(std::move(store));
    services.SetDevice(std::make_unique<SdlDeviceInfo>(_renderer));
    services.SetAnalytics(std::make_unique<FileAnalyticsClient>(folder));
    services.SetVibration(std::make_unique<LoggedVibration>(_runtime.GetLog()));
    return true;
}

}  // namespace hk
