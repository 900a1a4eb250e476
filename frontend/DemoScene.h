// A small stand-in scene shown until the game's own scenes are hooked in through StartGame: a panel, a
// big friendly button that changes colour and counts taps, a text and a picture.
#pragma once

#include "engine/core/Runtime.h"

namespace hk {

void BuildDemoScene(Runtime& _runtime);

}  // namespace hk
