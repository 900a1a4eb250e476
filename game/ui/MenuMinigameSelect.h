// Laid over the world view: the choice between the two minigames.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuMinigameSelect : public IMenu {};

}  // namespace herd
