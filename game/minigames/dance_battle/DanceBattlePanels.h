// Lays out the Dance Battle's three panels: the play panel over the stage (home in the corner, the lives
// as stars at the top), the result card (its words, stars, coins, confetti, home and play-again buttons)
// and the level select card (a grid of big numbered buttons, each with its three stars, a medal and a
// padlock while locked).
#pragma once

#include <cstddef>

#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"

namespace herd {

class DanceBattlePanels {
public:
    static constexpr const char* kLevelButtonPrefix = "Level";  // "Level1" is level index 0
    static constexpr size_t kStars = 3;

    static void BuildPlay(MenuDanceBattle& _menu);
    static void BuildResult(MenuDanceBattleEnd& _menu);
    static void BuildSelect(MenuDanceBattleSelect& _menu);
};

}  // namespace herd
