// The Dance Battle level select, laid over the world view.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuDanceBattleSelect : public IMenu {};

}  // namespace herd
