// The Cloud Jumper minigame: a creature climbs rows of clouds, one row and one column at a tap.
#pragma once

#include "engine/core/Component.h"

namespace herd {

class CloudJumper : public hk::Component {
public:
    // Begins a run; called when the minigame is shown.
    void StartGame() {}
};

}  // namespace herd
