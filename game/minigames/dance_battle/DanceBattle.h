// The Dance Battle minigame: the player repeats a rival's dance steps on four pads.
#pragma once

#include "engine/core/Component.h"

namespace herd {

class DanceBattle : public hk::Component {
public:
    // Sets up a battle; called when the minigame is shown.
    void StartGame() {}
};

}  // namespace herd
