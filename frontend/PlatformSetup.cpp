/*
 * Finds the data folder, opens the save store in it and fills the runtime's service slots.
 * InstallServices is the full path: folder first, then store, then the other services.
 * OpenSaveStoreToRead is a separate way to the same file that refuses to go on when the file is
 * not there. What differs between the browser and the desktop is settled at compile time, by two
 * type aliases and the default folder.
 */
#include "frontend/PlatformSetup.h"

#include "engine/platform/FileAnalyticsClient.h"
#include "engine/platform/HouseAdvertNetwork.h"
#include "engine/platform/Vibration.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SqliteStore.h"
#include "frontend/InterfaceNetwork.h"
#include "frontend/SdlDeviceInfo.h"
#include "game/start/GameStart.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/FetchHttpClient.h"
#include "frontend/BrowserUrlOpener.h"
#else
#include "engine/platform/CurlHttpClient.h"
#include "frontend/XdgUrlOpener.h"
#endif

namespace hk {

namespace {

#ifdef __EMSCRIPTEN__
// The page keeps this folder in the browser's storage (web/saves.js).
constexpr const char* kBrowserSaveFolder = "/saves";
using UrlOpenerForPlatform = BrowserUrlOpener;
using HttpClientForPlatform = FetchHttpClient;
#else
using UrlOpenerForPlatform = XdgUrlOpener;
using HttpClientForPlatform = CurlHttpClient;
#endif

}  // namespace

std::filesystem::path DataFolderFor(const AppOptions& _options) {
    // A folder named in the options wins in both builds; the platform's default is used only when
    // it is empty.
    if (!_options.dataDir.empty()) return _options.dataDir;
#ifdef __EMSCRIPTEN__
    return kBrowserSaveFolder;
#else
    return DefaultDataFolder();
#endif
}

std::unique_ptr<PreferenceStore> OpenSaveStore(const std::filesystem::path& _folder, Log& _log,
                                               std::string& _error) {
    // Playing on without a store would lose everything the child does, so a store that cannot be
    // opened stops the program (the store has logged why).
    const std::filesystem::path file = StoreFile(_folder);
    auto store = SqliteStore::Open(file, _log);
    if (!store) _error = "cannot keep saved progress in " + file.string();
    return store;
}

std::unique_ptr<PreferenceStore> OpenSaveStoreToRead(const std::filesystem::path& _folder, Log& _log,
                                                     std::string& _error) {
    const std::filesystem::path file = StoreFile(_folder);
    // With the error_code the check does not throw: a path that cannot be examined counts as no
    // saved progress, and so does a directory of that name. Checking first also lets the message
    // tell a missing file from one that cannot be read.
    if (std::error_code ec; !std::filesystem::is_regular_file(file, ec)) {
        _error =
            "there is no saved progress in " + _folder.string() + " (no " + file.filename().string() + ")";
        return nullptr;
    }
    auto store = SqliteStore::OpenToRead(file, _log);
    if (!store) _error = "cannot read saved progress in " + file.string();
    return store;
}

bool InstallServices(Runtime& _runtime, const AppOptions& _options, SDL_Renderer* _renderer,
                     std::string& _error) {
    const std::filesystem::path folder = DataFolderFor(_options);
    // Opened before any service is set, so a failure here returns with the runtime's services as
    // they were.
    auto store = OpenSaveStore(folder, _runtime.GetLog(), _error);
    if (!store) return false;
    Services& services = _runtime.Platform();
    services.SetStore(std::move(store));
    services.SetDevice(std::make_unique<SdlDeviceInfo>(_renderer));
    // Analytics go to the same folder as the save store, so a folder given in the options moves
    // both.
    services.SetAnalytics(std::make_unique<FileAnalyticsClient>(folder));
    services.SetVibration(std::make_unique<LoggedVibration>(_runtime.GetLog()));
    services.SetUrls(std::make_unique<UrlOpenerForPlatform>(_runtime.GetLog()));
    services.SetNetwork(std::make_unique<InterfaceNetwork>());
    // The alias picks the client for this build; both are constructed from the same argument, so
    // this line needs no platform switch.
    services.SetHttp(std::make_unique<HttpClientForPlatform>(services.MainThread()));
    services.SetAdverts(std::make_unique<HouseAdvertNetwork>(_runtime, herd::HouseAdvert()));
    return true;
}

}  // namespace hk
