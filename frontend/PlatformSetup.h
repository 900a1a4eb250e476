// The real platform services, chosen once at start-up: the player's data folder and the save store in
// it, the device facts, the analytics file, the desktop's stand-in for vibration and the browser.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/store/PreferenceStore.h"
#include "frontend/AppOptions.h"

namespace hk {

// The folder the options name, or the player's default one.
std::filesystem::path DataFolderFor(const AppOptions& _options);
// The save store in _folder, made if missing; nullptr with _error naming what failed.
std::unique_ptr<PreferenceStore> OpenSaveStore(const std::filesystem::path& _folder, Log& _log,
                                               std::string& _error);
// The save store in _folder only to read it, changing and creating nothing; nullptr with _error saying
// that there is none, or naming what failed.
std::unique_ptr<PreferenceStore> OpenSaveStoreToRead(const std::filesystem::path& _folder, Log& _log,
                                                     std::string& _error);
// Installs every real service into the runtime; false with _error set when the save store cannot be used.
bool InstallServices(Runtime& _runtime, const AppOptions& _options, SDL_Renderer* _renderer,
                     std::string& _error);

}  // namespace hk
