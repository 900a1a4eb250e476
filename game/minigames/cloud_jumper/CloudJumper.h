// The Cloud Jumper minigame: a creature climbs rows of clouds, one row and one column at a tap.
#pragma once

#include "game/minigames/Minigame.h"

namespace herd {

class CloudJumper : public Minigame {
public:
    // Begins a run; called when the minigame is shown.
    void StartGame() override {}
    void EndGame() override {}
};

}  // namespace herd
