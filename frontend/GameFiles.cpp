/*
 * Finds the data folder by testing candidate places in order for a content file. FindForProgram
 * feeds the program's folder and the compiled-in HK_DATA_DIR through Places into Find, which stops
 * at the first match.
 */
#include "frontend/GameFiles.h"

#include <SDL.h>

#include "frontend/TextCache.h"

namespace hk {

namespace {
constexpr const char* kInstalledFolder = "../share/herdkeeper";
constexpr const char* kFontsFolder = "fonts";
}  // namespace

std::filesystem::path GameFiles::Fonts() const {
    std::error_code ec;
    const std::filesystem::path own = folder / kFontsFolder;
    return std::filesystem::is_directory(own, ec) ? own : std::filesystem::path(TextCache::kSystemFonts);
}

std::vector<std::filesystem::path> GameFiles::Places(const std::filesystem::path& _programFolder,
                                                     const std::filesystem::path& _buildTree) {
    std::vector<std::filesystem::path> places;
    // For a program in /opt/hk/bin this gives /opt/hk/share/herdkeeper once normalised.
    if (!_programFolder.empty()) places.push_back((_programFolder / kInstalledFolder).lexically_normal());
    places.push_back(_buildTree.lexically_normal());
    return places;
}

std::optional<GameFiles> GameFiles::Find(std::span<const std::filesystem::path> _places,
                                         std::string& _error) {
    std::string looked;
    for (const std::filesystem::path& place : _places) {
        std::error_code ec;
        const GameFiles files{place};
        // With an error code passed, a place that cannot be read counts as not found instead of
        // throwing.
        if (std::filesystem::is_regular_file(files.Content(), ec)) return files;
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    _error = "the game's data folder is missing (looked for content.json in " + looked + ")";
    return std::nullopt;
}

std::optional<GameFiles> GameFiles::FindForProgram(std::string& _error) {
    std::filesystem::path programFolder;
    // A null base path leaves programFolder empty, so Places offers only the build tree.
    if (char* base = SDL_GetBasePath()) {
        programFolder = base;
        SDL_free(base);
    }
    return Find(Places(programFolder, HK_DATA_DIR), _error);
}

}  // namespace hk
