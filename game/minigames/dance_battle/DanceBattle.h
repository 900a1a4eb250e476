// The Dance Battle minigame: the player repeats a rival's dance steps on four pads.
#pragma once

#include "game/minigames/Minigame.h"

namespace herd {

class DanceBattle : public Minigame {
public:
    // Sets up a battle; called when the minigame is shown.
    void StartGame() override {}
    void EndGame() override {}
};

}  // namespace herd
