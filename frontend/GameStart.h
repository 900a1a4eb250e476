// The seam between the front end and the game. The front end calls StartGame once, after the window,
// renderer, sound and platform services (store, device, analytics, vibration) are in place and before
// the first frame; it builds the first scene from the content and settings files named in the options.
#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "frontend/AppOptions.h"

namespace hk {

// False with _error set (naming the file, the field and what was expected) when the game cannot start;
// the program then exits with code 1.
bool StartGame(Runtime& _runtime, const AppOptions& _options, std::string& _error);

}  // namespace hk
