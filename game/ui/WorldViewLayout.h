// Lays out the world view's panel and the minigame select laid over it. The world view keeps to the
// screen's edges so the middle is free for the world: home in the top left corner, the coins in the top
// right, the food in the bottom left, the shop and the minigames in the bottom right. Its panel itself
// takes no touches, so the world beneath can be panned and played with.
#pragma once

#include <span>

#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MinigameMenus.h"

namespace herd {

class WorldViewLayout {
public:
    static constexpr const char* kBabyFoodName = "BabyFood";
    static constexpr const char* kAdultFoodName = "AdultFood";

    static void Build(MenuWorldView& _menu);
    // One entry for each of _minigames, in their order.
    static void BuildMinigameSelect(MenuMinigameSelect& _menu,
                                    std::span<const MinigameMenus* const> _minigames);
};

}  // namespace herd
