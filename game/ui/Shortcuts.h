// One developer keyboard shortcut: a key and what it does when it goes down.
#pragma once

#include <string>

#include "engine/core/Input.h"

namespace hk {
class Runtime;
}

namespace herd {

enum class ShortcutType { TimeScale = 0, Invincibility = 1, InstaDeath = 2 };

struct Shortcuts {
    std::string label;  // for people reading the list; the game never reads it
    hk::Key keyCode = hk::Key::Num0;
    ShortcutType type = ShortcutType::TimeScale;
    float timeScaleAmount = 1.0f;

    // Only the time-scale kind does anything; the other kinds are names kept for the list.
    void RunShortcut(hk::Runtime& _runtime) const;
};

}  // namespace herd
