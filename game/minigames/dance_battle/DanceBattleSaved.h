// What the Dance Battle saves: whether it is unlocked, how many levels are complete and each level's
// stars ("DanceBattle3Stars"). The accessors are GameData's (defined beside these).
#pragma once

#include "game/core/GameData.h"
#include "game/minigames/dance_battle/DanceBattle.h"

namespace herd {

struct DanceBattleSaved {
    static constexpr SavedKey kUnlocked = SavedKey::Flag(GameData::kDanceBattleUnlockedKey);
    static constexpr SavedKey kLevelsComplete = SavedKey::Number(GameData::kDanceBattleLevelsCompleteKey, 0,
                                                                 static_cast<int>(DanceBattle::kLevelCount));
    static constexpr SavedKey kStars{GameData::kDanceBattleStarsPrefix,
                                     SavedKey::Type::Number,
                                     0,
                                     0,
                                     GameData::kMaxDanceBattleStars,
                                     SavedKey::Shape::Numbered,
                                     GameData::kDanceBattleStarsSuffix};
};

}  // namespace herd
