// Cloud Jumper's analytics events, by the names the analytics service knows them by.
#pragma once

#include <string>

namespace herd::AnalyticsEvents {

inline constexpr const char* kCloudJumperExit = "CloudJumper_Exit";
inline constexpr const char* kCloudJumperLevelPrefix = "CloudJumper_Level";
inline constexpr const char* kCloudJumperDeath = "CloudJumper_Death";

// "CloudJumper_Level4" for the saved level 4 after a win.
inline std::string CloudJumperLevel(int _savedLevel) {
    return kCloudJumperLevelPrefix + std::to_string(_savedLevel);
}

}  // namespace herd::AnalyticsEvents
