#include "game/ui/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace herd {

void Rotate::Update() {
    // Game time, so a paused game (time scale 0) holds the decoration still.
    if (!Object().ActiveInHierarchy()) return;
    Object().SetLocalRotation(Object().LocalRotation() + rotationSpeed * GetTime().deltaTime);
}

}  // namespace herd
