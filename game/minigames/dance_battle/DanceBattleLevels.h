// Reads the Dance Battle's levels from their list in the content file: exactly as many as the level
// select offers, each with its coin reward, the two dancers' skins and its steps.
#pragma once

#include <vector>

#include "game/core/ContentField.h"
#include "game/minigames/dance_battle/DanceBattle.h"

namespace herd {

class DanceBattleLevels {
public:
    // The content file's key for the list.
    static constexpr const char* kKey = "danceBattleLevels";
    static constexpr int kMaxSteps = 64;
    static constexpr int kMaxReward = 100000;

    // Throws the field's refusal when the list does not fit.
    static std::vector<DanceBattle::Level> Read(const ContentField& _list);
};

}  // namespace herd
