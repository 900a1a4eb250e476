/*
 * Picks the folder for the player's files from the environment, falling back to the account's home
 * folder and then the current one, and creates it private to its owner.
 */
#include "engine/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace hk {

namespace {

constexpr const char* kFolderName = "herdkeeper";

std::filesystem::path AbsoluteFromEnvironment(const char* _name) {
    const char* value = std::getenv(_name);
    // An unset, empty or relative value gives an empty path, which the callers take as not set.
    if (!value || value[0] != '/') return {};
    return value;
}

std::filesystem::path HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
    // Started without HOME (from a service manager, say): the account's entry still knows it.
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) return account->pw_dir;
    std::error_code ignored;
    return std::filesystem::current_path(ignored);
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = HomeFolder() / ".local" / "share";
    const std::filesystem::path folder = base / kFolderName;
    std::error_code error;
    // True only when the folder was made just now, so an existing folder keeps the permissions it
    // has.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return folder;
}

}  // namespace hk
