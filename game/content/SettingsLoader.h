// Reads and checks the settings file. A file that cannot be used is refused with one message that names
// the file, the field (as a path like webPages.privacyPolicy) and what was expected there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Settings.h"

namespace herd {

class SettingsLoader {
public:
    struct Result {
        std::optional<Settings> settings;
        std::string error;  // set when settings is not
    };

    static Result LoadFile(const std::filesystem::path& _path);
    // _fileName only names the source in the message.
    static Result Parse(std::string_view _text, const std::string& _fileName);
};

}  // namespace herd
