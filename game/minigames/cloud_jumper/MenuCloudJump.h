// The panel in front of a Cloud Jumper run; it replaces the world view while the run lasts.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuCloudJump : public IMenu {};

}  // namespace herd
