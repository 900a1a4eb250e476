// The first screen of the game: play, sound switches, consent and the two web pages.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuMain : public IMenu {};

}  // namespace herd
