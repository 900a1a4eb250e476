// The heads-up panel over the play world: coins, food, the shop, the minigames and the way home.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuWorldView : public IMenu {};

}  // namespace herd
