// `herdkeeper save dump | export FILE | import FILE`: looking at and backing up the player's saved
// progress from the command line.
#pragma once

#include "frontend/AppOptions.h"

namespace hk {

// The exit code: 0 done, 1 the store or the file could not be used.
int RunSaveCommand(const CommandLine& _command);

}  // namespace hk
