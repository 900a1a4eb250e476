// Builds the Dance Battle's stage, the minigame's root: a dance floor under a night sky on a canvas of
// its own, the player's stand on the left and the rival's on the right (turned to face the player), each
// on a glowing spot in its pads' colour, and the four big pads in a cross between them.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "game/minigames/dance_battle/DanceBattle.h"

namespace herd {

class DanceBattleStage {
public:
    static constexpr const char* kDancerName = "Dancer";
    static constexpr const char* kPlayerStandName = "PlayerStand";
    static constexpr const char* kRivalStandName = "RivalStand";
    // Above the sky, below the menus.
    static constexpr int kCanvasOrder = 1;

    // The stage as a hidden child of _parent named _name, its dancers drawn from _dancer.
    static DanceBattle& Build(hk::GameObject& _parent, const char* _name,
                              std::vector<DanceBattle::Level> _levels,
                              std::shared_ptr<const hk::SkeletonData> _dancer);
};

}  // namespace herd
