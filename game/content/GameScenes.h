// How the game begins: the content file, the settings file and the world's skeletons are read and
// checked, the loading and main scenes are made known to the runtime, and the loading scene opens (it goes
// on to the main scene by itself).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "game/content/CreatureTemplates.h"
#include "game/content/WorldLooks.h"
#include "game/core/Content.h"
#include "game/core/Settings.h"

namespace herd {

class GameScenes {
public:
    // The build tree's skeletons and settings, beside its content (an installed game names its own).
    static constexpr const char* kSkeletonFolder = HK_DATA_DIR "/skeletons";
    static constexpr const char* kSettingsFile = HK_DATA_DIR "/settings.json";

    static void Register(hk::Runtime& _runtime, std::shared_ptr<const Content> _content,
                         std::shared_ptr<const CreatureLooks> _looks,
                         std::shared_ptr<const WorldLooks> _worldLooks,
                         std::shared_ptr<const Settings> _settings);
    // The refusal message (naming the file, the field and what was expected) when the content, the
    // settings or a skeleton cannot be used; nothing is opened then.
    static std::optional<std::string> Open(hk::Runtime& _runtime, const std::filesystem::path& _contentFile,
                                           const std::filesystem::path& _settingsFile = kSettingsFile,
                                           const std::filesystem::path& _skeletonFolder = kSkeletonFolder);
};

}  // namespace herd
