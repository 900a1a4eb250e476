// Loads skeleton data from JSON and validates all of it: a file that is not right is refused with a message
// naming the file, the field path and what was expected. Layout of a file:
//   { "name": "adult", "default": "Idle",
//     "colors": { "<role>": "#rrggbb", ... },              the palette; skins fill in the same roles
//     "skins": { "C1": { "<role>": "#rrggbb" }, ... }       or the name of a file of skins beside this one
//     "bones": [ { "name", "parent", "x", "y", "rotation", "scaleX", "scaleY" }, ... ]   parents first
//     "slots": [ { "name", "bone", "shape": "ellipse" | "rect" | "polygon", "x", "y", "rotation",
//                  "rx", "ry" | "width", "height", "radius" | "points": [[x, y], ...],
//                  "color": "<role>" or "#rrggbb", "shade", "tint", "visible" }, ... ]   in drawing order
//     "animations": { "<name>": { "duration", "bones": { "<bone>": { "rotate": [{ "time", "angle" }],
//                     "translate": [{ "time", "x", "y" }], "scale": [{ "time", "x", "y" }] } },
//                     "slots": { "<slot>": { "color": [{ "time", "color" }],
//                                            "visible": [{ "time", "visible" }] } } } } }
// Space is y up with the origin where the skeleton stands; angles are degrees, anticlockwise.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"
#include "engine/core/TextInput.h"

namespace hk {

class SkeletonJson {
public:
    struct Result {
        std::shared_ptr<const SkeletonData> data;  // null when refused
        std::string error;                         // "<file>: <field path>: expected ..."
        explicit operator bool() const { return data != nullptr; }
    };

    // Files larger than this are refused unread.
    static constexpr size_t kMaxFileBytes = kMaxTextFileBytes;

    static Result LoadFile(const std::filesystem::path& _file);
    // _fileName names the text in messages; a skins file is looked for in _directory.
    static Result Parse(std::string_view _text, std::string_view _fileName,
                        const std::filesystem::path& _directory = {});
};

}  // namespace hk
