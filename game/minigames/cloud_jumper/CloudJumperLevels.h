// Reads Cloud Jumper's levels from the content file's "cloudJumperLevels" list: finite levels growing
// longer from ten rows, each paying coins or a play object's gift (named by its scene name), and the
// endless level last. A list the game cannot play is refused naming the field.
#pragma once

#include <vector>

#include "game/core/ContentField.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"

namespace herd {

struct Content;

class CloudJumperLevels {
public:
    static constexpr const char* kField = "cloudJumperLevels";
    static constexpr int kMinRows = 10;  // the pool always shows ten rows
    static constexpr int kMaxRows = 1000;
    static constexpr int kMaxCoins = 100000;

    // Reads after the play objects, which the rewards name.
    static std::vector<CloudJumper::Level> Read(const ContentField& _list, const Content& _content);
};

}  // namespace herd
