// Reads and checks the content file. A file that cannot be used is refused with one message that names
// the file, the field (as a path like creatures[3].skinName) and what was expected there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Content.h"

namespace herd {

class ContentLoader {
public:
    struct Result {
        std::optional<Content> content;
        std::string error;  // set when content is not
    };

    static Result LoadFile(const std::filesystem::path& _path);
    // _fileName only names the source in the message.
    static Result Parse(std::string_view _text, const std::string& _fileName);
};

}  // namespace herd
