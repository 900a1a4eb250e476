// The result of a Dance Battle, laid over its play panel.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuDanceBattleEnd : public IMenu {};

}  // namespace herd
