/*
 * Passes a time-scale shortcut's amount to the runtime it is given.
 */
#include "game/ui/Shortcuts.h"

#include "engine/core/Runtime.h"

namespace herd {

void Shortcuts::RunShortcut(hk::Runtime& _runtime) const {
    if (type == ShortcutType::TimeScale) _runtime.SetTimeScale(timeScaleAmount);
}

}  // namespace herd
