// Where the game's own files are (content, settings, skeletons, fonts): an installed game keeps them in
// share/herdkeeper beside the bin/ folder of its program; a program run from its build folder falls back
// to the data folder of the tree it was built from.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hk {

struct GameFiles {
    std::filesystem::path folder;

    std::filesystem::path Content() const { return folder / "content.json"; }
    std::filesystem::path Settings() const { return folder / "settings.json"; }
    std::filesystem::path Skeletons() const { return folder / "skeletons"; }
    // <folder>/fonts when it is there, else the system's DejaVu folder.
    std::filesystem::path Fonts() const;

    // The places looked in, in order: <program folder>/../share/herdkeeper, then the build tree's data.
    static std::vector<std::filesystem::path> Places(const std::filesystem::path& _programFolder,
                                                     const std::filesystem::path& _buildTree);
    // The first place that holds the content file; nullopt with _error naming every place looked in.
    static std::optional<GameFiles> Find(std::span<const std::filesystem::path> _places, std::string& _error);
    // Places() for the running program (SDL's base path) and the tree it was built from.
    static std::optional<GameFiles> FindForProgram(std::string& _error);
};

}  // namespace hk
