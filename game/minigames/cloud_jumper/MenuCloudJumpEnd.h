// The result of a Cloud Jumper run, laid over its play panel.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuCloudJumpEnd : public IMenu {};

}  // namespace herd
