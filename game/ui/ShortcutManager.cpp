/*
 * Asks the input on every update which listed keys went down and runs their shortcuts.
 */
#include "game/ui/ShortcutManager.h"

#include "engine/core/Runtime.h"

namespace herd {

void ShortcutManager::Update() {
    const hk::Input& input = GetRuntime().GetInput();
    for (const Shortcuts& shortcut : shortcuts)
        if (input.GetKeyDown(shortcut.keyCode)) shortcut.RunShortcut(GetRuntime());
}

}  // namespace herd
