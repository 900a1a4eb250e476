// The Dance Battle's analytics events, by the names the analytics service knows them by.
#pragma once

#include <string>

namespace herd::AnalyticsEvents {

inline constexpr const char* kDanceBattleUnlocked = "DanceBattle_Unlocked";
inline constexpr const char* kDanceBattleExit = "DanceBattle_Exit";
inline constexpr const char* kDanceBattleLose = "DanceBattle_Lose";
inline constexpr const char* kDanceBattleLevelPrefix = "DanceBattle_Level";

// "DanceBattle_Level2" for two completed levels.
inline std::string DanceBattleLevel(int _levelsComplete) {
    return kDanceBattleLevelPrefix + std::to_string(_levelsComplete);
}

}  // namespace herd::AnalyticsEvents
