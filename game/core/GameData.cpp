/*
 * Gives the game's saved values typed getters and setters over the preference store. Nothing is
 * cached, so each call goes to the store and sees the latest write. Flags are kept as the numbers
 * 1 and 0. Setters write what they are given; where a value has bounds, the getter applies them
 * through InRange, so a number out of range is put right when it is read and not when it is saved.
 */
#include "game/core/GameData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.h"
#include "game/minigames/dance_battle/DanceBattle.h"

namespace herd {

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

hk::PreferenceStore& Store() { return hk::Runtime::Current().Platform().Store(); }

// Only a stored 1 counts as true; another number, such as 2, reads as false.
bool ReadFlag(const char* _key) { return Store().GetInt(_key) == 1; }
void WriteFlag(const char* _key, bool _flag) { Store().SetInt(_key, _flag ? 1 : 0); }

}  // namespace

// Returns the nearest allowed value and leaves the store alone, so a bad value is warned about
// again at each read: coins saved as -5 read as 0. The key is used only for the warning. _min must
// not be above _max, which std::clamp requires.
int GameData::InRange(const std::string& _key, int _value, int _min, int _max) {
    const int clamped = std::clamp(_value, _min, _max);
    if (clamped != _value)
        hk::Runtime::Current().GetLog().Warning(kOutOfRangeWarning + _key + " = " + std::to_string(_value) +
                                                ", read as " + std::to_string(clamped));
    return clamped;
}

// The caller must keep the returned group in a variable for as long as its writes should belong
// together; a result that is dropped ends at once.
hk::PreferenceStore::Group GameData::Together() { return hk::PreferenceStore::Group(Store()); }

void GameData::SetDeviceQuality(int _quality) { Store().SetInt(kDeviceQualityKey, _quality); }

int GameData::PlayerAge() { return Store().GetInt(kPlayerAgeKey); }
void GameData::SetPlayerAge(int _age) { Store().SetInt(kPlayerAgeKey, _age); }
bool GameData::HasPickedAge() { return ReadFlag(kHasPickedAgeKey); }
void GameData::SetHasPickedAge(bool _picked) { WriteFlag(kHasPickedAgeKey, _picked); }
bool GameData::CompleteTutorial() { return ReadFlag(kCompleteTutorialKey); }
void GameData::SetCompleteTutorial(bool _complete) { WriteFlag(kCompleteTutorialKey, _complete); }
// The upper bound is the largest int, so in practice only a negative amount is changed.
int GameData::Coins() { return InRange(kCoinsKey, Store().GetInt(kCoinsKey), 0, kMaxInt); }
void GameData::SetCoins(int _coins) { Store().SetInt(kCoinsKey, _coins); }
bool GameData::VibrationsAllowed() { return ReadFlag(kVibrationsAllowedKey); }
void GameData::SetVibrationsAllowed(bool _allowed) { WriteFlag(kVibrationsAllowedKey, _allowed); }

// The object's name is part of the key, so renaming an object in the content loses what was saved
// for it.
std::string GameData::InteractableObjectUnlockedKey(const std::string& _objName) {
    return _objName + kUnlockedSuffix;
}
bool GameData::GetInteractableObjectUnlocked(const std::string& _objName) {
    return GetBool(InteractableObjectUnlockedKey(_objName));
}
void GameData::SetInteractableObjectUnlocked(const std::string& _objName, bool _value) {
    SetBool(InteractableObjectUnlockedKey(_objName), _value);
}

// Only the key is made here; the flag itself can be read and written with GetBool and SetBool.
std::string GameData::UnpackedKey(const std::string& _objName) { return _objName + kUnpackedSuffix; }

bool GameData::BreedingMachineUnlocked() { return ReadFlag(kBreedingMachineUnlockedKey); }
void GameData::SetBreedingMachineUnlocked(bool _unlocked) {
    WriteFlag(kBreedingMachineUnlockedKey, _unlocked);
}
// Returned as stored, without InRange, so a caller that uses it as an index has to check it
// against its own list.
int GameData::BreedingPairNo() { return Store().GetInt(kBreedingPairNoKey); }
void GameData::SetBreedingPairNo(int _pairNo) { Store().SetInt(kBreedingPairNoKey, _pairNo); }

bool GameData::CloudJumperUnlocked() { return ReadFlag(kCloudJumperUnlockedKey); }
void GameData::SetCloudJumperUnlocked(bool _unlocked) { WriteFlag(kCloudJumperUnlockedKey, _unlocked); }
int GameData::CloudJumperLevel() {
    return InRange(kCloudJumperLevelKey, Store().GetInt(kCloudJumperLevelKey), 0, kMaxCloudJumperLevel);
}
void GameData::SetCloudJumperLevel(int _level) { Store().SetInt(kCloudJumperLevelKey, _level); }
int GameData::CloudJumperHighScore() {
    return InRange(kCloudJumperHighScoreKey, Store().GetInt(kCloudJumperHighScoreKey), 0, kMaxInt);
}
void GameData::SetCloudJumperHighScore(int _score) { Store().SetInt(kCloudJumperHighScoreKey, _score); }

bool GameData::DanceBattleUnlocked() { return ReadFlag(kDanceBattleUnlockedKey); }
void GameData::SetDanceBattleUnlocked(bool _unlocked) { WriteFlag(kDanceBattleUnlockedKey, _unlocked); }
// This is a count and not an index, so kLevelCount itself is allowed and means that all levels are
// done.
int GameData::DanceBattleLevelsComplete() {
    return InRange(kDanceBattleLevelsCompleteKey, Store().GetInt(kDanceBattleLevelsCompleteKey), 0,
                   static_cast<int>(DanceBattle::kLevelCount));
}
void GameData::SetDanceBattleLevelsComplete(int _levels) {
    Store().SetInt(kDanceBattleLevelsCompleteKey, _levels);
}
// The level is not checked: each number simply gets a key of its own.
std::string GameData::DanceBattleLevelStarsKey(int _level) {
    return kDanceBattleStarsPrefix + std::to_string(_level) + kDanceBattleStarsSuffix;
}
int GameData::GetDanceBattleLevelStars(int _level) {
    // Built once, for both the lookup and the warning.
    const std::string key = DanceBattleLevelStarsKey(_level);
    return InRange(key, Store().GetInt(key), 0, kMaxDanceBattleStars);
}
void GameData::SetDanceBattleLevelStars(int _level, int _value) {
    Store().SetInt(DanceBattleLevelStarsKey(_level), _value);
}

bool GameData::MusicMuted() { return ReadFlag(kMusicMutedKey); }
void GameData::SetMusicMuted(bool _muted) { WriteFlag(kMusicMutedKey, _muted); }
bool GameData::SFXMuted() { return ReadFlag(kSFXMutedKey); }
void GameData::SetSFXMuted(bool _muted) { WriteFlag(kSFXMutedKey, _muted); }

// The general accessors take any key and skip the bounds, so a key that has its own getter is
// better read through that one.
int GameData::GetInt(const std::string& _val) { return Store().GetInt(_val); }
void GameData::SetInt(const std::string& _val, int _num) { Store().SetInt(_val, _num); }
bool GameData::GetBool(const std::string& _val) { return GetBool(_val, 0); }
// The default is a number compared with 1 like a stored value: pass 1 to make a missing key read
// as true, while any other number makes it false.
bool GameData::GetBool(const std::string& _val, int _default) { return Store().GetInt(_val, _default) == 1; }
void GameData::SetBool(const std::string& _val, bool _flag) { Store().SetInt(_val, _flag ? 1 : 0); }
bool GameData::HasKey(const std::string& _val) { return Store().HasKey(_val); }

}  // namespace herd
