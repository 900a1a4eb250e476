// Pans the world container left and right under the player's finger.
#pragma once

#include "engine/core/Component.h"

namespace herd {

class WorldController : public hk::Component {
public:
    enum class Direction { Left = 0, Right = 1 };
};

}  // namespace herd
