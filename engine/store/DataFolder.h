// Where the player's files live: the saved progress and the analytics log.
#pragma once

#include <filesystem>

namespace hk {

// The file of saved progress inside the data folder.
inline constexpr const char* kStoreFileName = "progress.db";

// $XDG_DATA_HOME/herdkeeper, or ~/.local/share/herdkeeper when XDG_DATA_HOME is unset or not an absolute
// path. Created (readable by the player only) when missing; a folder that cannot be created is left for
// whoever opens a file in it to report.
std::filesystem::path DefaultDataFolder();

// The file of saved progress in _folder.
inline std::filesystem::path StoreFile(const std::filesystem::path& _folder) {
    return _folder / kStoreFileName;
}

}  // namespace hk
