// What Cloud Jumper saves: whether it is unlocked, the level reached and the best score. The accessors
// are GameData's (defined beside these).
#pragma once

#include "game/core/GameData.h"

namespace herd {

struct CloudJumperSaved {
    static constexpr SavedKey kUnlocked = SavedKey::Flag(GameData::kCloudJumperUnlockedKey);
    static constexpr SavedKey kLevel =
        SavedKey::Number(GameData::kCloudJumperLevelKey, 0, GameData::kMaxCloudJumperLevel);
    static constexpr SavedKey kHighScore =
        SavedKey::Number(GameData::kCloudJumperHighScoreKey, 0, SavedKey::kMaxInt);
};

}  // namespace herd
