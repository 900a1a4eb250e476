// The panel in front of a Dance Battle; it replaces the world view while the battle lasts.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuDanceBattle : public IMenu {};

}  // namespace herd
