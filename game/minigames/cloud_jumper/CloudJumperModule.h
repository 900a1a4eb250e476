// Cloud Jumper as the game sees it: its content, pictures, sounds, scene, menus, entry and player.
#pragma once

#include "game/minigames/MinigameModule.h"

namespace herd {

class CloudJumperModule {
public:
    static constexpr const char* kName = "CloudJumper";
    // Its entry's picture on the minigame select: a cloud with a jump arrow.
    static constexpr const char* kSelectPicture = "PopupCloudJumper";

    static const MinigameModule& Get();
};

}  // namespace herd
