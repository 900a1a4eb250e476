// Every analytics event the game sends, by the name the analytics service knows it by. The creature
// events carry a parameter named by the creature's ID ("3"), the play-object events one named by the
// object's scene-object name. Each minigame's own events are in its folder
// (<Name>Events.h), in this namespace.
#pragma once

#include <string>

namespace herd::AnalyticsEvents {

inline constexpr const char* kAgeSelectActivated = "Age_Select_Activated";
inline constexpr const char* kAgeSelectInput = "Age_Select_Input";
inline constexpr const char* kAgeParameter = "Age";
inline constexpr const char* kGdprActivated = "GDPR_Activated";
inline constexpr const char* kGdprAccepted = "GDPR_Accepted";
inline constexpr const char* kGdprDenied = "GDPR_Denied";
inline constexpr const char* kCharacterUnlock = "Character_Unlock";
inline constexpr const char* kInteractableUnlocked = "Interactable_Unlocked";
inline constexpr const char* kInteractableUsed = "Interactable_Used";
inline constexpr const char* kCharacterFed = "Character_Fed";
inline constexpr const char* kEggTapped = "Egg_Tapped";
inline constexpr const char* kEggHatchedValue = "Hatched";
inline constexpr const char* kEggAdWatched = "Egg_Ad_Watched";
inline constexpr const char* kEggFeedOne = "Egg_Feed_1";
inline constexpr const char* kEggFeedTwo = "Egg_Feed_2";
inline constexpr const char* kEggGrown = "Egg_Grown";
inline constexpr const char* kCoinPickedUp = "Coin_Pickedup";
inline constexpr const char* kRubbishPickedUp = "Rubbish_Pickedup";
inline constexpr const char* kRightEnd = "Right_End";
inline constexpr const char* kLeftEnd = "Left_End";
inline constexpr const char* kMinigamePressed = "Minigame_Pressed";
inline constexpr const char* kCharacterPressed = "Character_Pressed";
inline constexpr const char* kWatchAdCoins = "Watch_Ad_Coins";

// The parameter name of the creature events: the creature's ID in decimal.
inline std::string CreatureParameter(int _id) { return std::to_string(_id); }

}  // namespace herd::AnalyticsEvents
