// Developer keys (the number pad) that speed the game up or slow it down while trying things out.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/ui/Shortcuts.h"

namespace herd {

class ShortcutManager : public hk::Component {
public:
    // Checked in list order: two entries on one key both run, and the later one wins.
    std::vector<Shortcuts> shortcuts;

protected:
    void Update() override;
};

}  // namespace herd
