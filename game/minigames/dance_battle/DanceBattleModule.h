// The Dance Battle as the game sees it: its content, pictures, sounds, scene, menus, entry and player.
#pragma once

#include "game/minigames/MinigameModule.h"

namespace herd {

class DanceBattleModule {
public:
    static constexpr const char* kName = "DanceBattle";
    // Its entry's picture on the minigame select: four dance pads.
    static constexpr const char* kSelectPicture = "PopupDanceBattle";
    // Growing this creature kind up unlocks the battle for good.
    static constexpr int kUnlockingCreature = 4;

    static const MinigameModule& Get();
};

}  // namespace herd
