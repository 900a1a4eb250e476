// What Cloud Jumper saves: whether it is unlocked, the level reached, the best score and the gentle
// setting. The accessors are GameData's (defined beside these).
#pragma once

#include "game/core/GameData.h"

namespace herd {

struct CloudJumperSaved {
    static constexpr SavedKey kUnlocked = SavedKey::Flag(GameData::kCloudJumperUnlockedKey);
    static constexpr SavedKey kLevel =
        SavedKey::Number(GameData::kCloudJumperLevelKey, 0, GameData::kMaxCloudJumperLevel);
    static constexpr SavedKey kHighScore =
        SavedKey::Number(GameData::kCloudJumperHighScoreKey, 0, SavedKey::kMaxInt);
    // The gentle setting as a grown-up left it: never touched (the player's age decides), off or on.
    enum class Gentle { ByAge = 0, Off = 1, On = 2 };
    static constexpr SavedKey kGentle = SavedKey::Number(GameData::kCloudJumperGentleKey, 0, 2);
    // Below this age the setting is on until a grown-up turns it off.
    static constexpr int kGentleBelowAge = 7;
};

}  // namespace herd
