#include "game/core/GameData.h"

#include "engine/core/Runtime.h"

namespace herd {

namespace {

hk::PreferenceStore& Store() { return hk::Runtime::Current().Platform().Store(); }

bool ReadFlag(const char* _key) { return Store().GetInt(_key) == 1; }
void WriteFlag(const char* _key, bool _flag) { Store().SetInt(_key, _flag ? 1 : 0); }

}  // namespace

hk::PreferenceStore::Group GameData::Together() { return hk::PreferenceStore::Group(Store()); }

void GameData::SetDeviceQuality(int _quality) { Store().SetInt(kDeviceQualityKey, _quality); }

int GameData::PlayerAge() { return Store().GetInt(kPlayerAgeKey); }
void GameData::SetPlayerAge(int _age) { Store().SetInt(kPlayerAgeKey, _age); }
bool GameData::HasPickedAge() { return ReadFlag(kHasPickedAgeKey); }
void GameData::SetHasPickedAge(bool _picked) { WriteFlag(kHasPickedAgeKey, _picked); }
bool GameData::CompleteTutorial() { return ReadFlag(kCompleteTutorialKey); }
void GameData::SetCompleteTutorial(bool _complete) { WriteFlag(kCompleteTutorialKey, _complete); }
int GameData::Coins() { return Store().GetInt(kCoinsKey); }
void GameData::SetCoins(int _coins) { Store().SetInt(kCoinsKey, _coins); }
bool GameData::VibrationsAllowed() { return ReadFlag(kVibrationsAllowedKey); }
void GameData::SetVibrationsAllowed(bool _allowed) { WriteFlag(kVibrationsAllowedKey, _allowed); }

std::string GameData::InteractableObjectUnlockedKey(const std::string& _objName) {
    return _objName + kUnlockedSuffix;
}
bool GameData::GetInteractableObjectUnlocked(const std::string& _objName) {
    return GetBool(InteractableObjectUnlockedKey(_objName));
}
void GameData::SetInteractableObjectUnlocked(const std::string& _objName, bool _value) {
    SetBool(InteractableObjectUnlockedKey(_objName), _value);
}

std::string GameData::UnpackedKey(const std::string& _objName) { return _objName + kUnpackedSuffix; }

bool GameData::BreedingMachineUnlocked() { return ReadFlag(kBreedingMachineUnlockedKey); }
void GameData::SetBreedingMachineUnlocked(bool _unlocked) {
    WriteFlag(kBreedingMachineUnlockedKey, _unlocked);
}
int GameData::BreedingPairNo() { return Store().GetInt(kBreedingPairNoKey); }
void GameData::SetBreedingPairNo(int _pairNo) { Store().SetInt(kBreedingPairNoKey, _pairNo); }

bool GameData::CloudJumperUnlocked() { return ReadFlag(kCloudJumperUnlockedKey); }
void GameData::SetCloudJumperUnlocked(bool _unlocked) { WriteFlag(kCloudJumperUnlockedKey, _unlocked); }
int GameData::CloudJumperLevel() { return Store().GetInt(kCloudJumperLevelKey); }
void GameData::SetCloudJumperLevel(int _level) { Store().SetInt(kCloudJumperLevelKey, _level); }
int GameData::CloudJumperHighScore() { return Store().GetInt(kCloudJumperHighScoreKey); }
void GameData::SetCloudJumperHighScore(int _score) { Store().SetInt(kCloudJumperHighScoreKey, _score); }

bool GameData::DanceBattleUnlocked() { return ReadFlag(kDanceBattleUnlockedKey); }
void GameData::SetDanceBattleUnlocked(bool _unlocked) { WriteFlag(kDanceBattleUnlockedKey, _unlocked); }
int GameData::DanceBattleLevelsComplete() { return Store().GetInt(kDanceBattleLevelsCompleteKey); }
void GameData::SetDanceBattleLevelsComplete(int _levels) {
    Store().SetInt(kDanceBattleLevelsCompleteKey, _levels);
}
std::string GameData::DanceBattleLevelStarsKey(int _level) {
    return kDanceBattleStarsPrefix + std::to_string(_level) + kDanceBattleStarsSuffix;
}
int GameData::GetDanceBattleLevelStars(int _level) {
    return Store().GetInt(DanceBattleLevelStarsKey(_level));
}
void GameData::SetDanceBattleLevelStars(int _level, int _value) {
    Store().SetInt(DanceBattleLevelStarsKey(_level), _value);
}

bool GameData::MusicMuted() { return ReadFlag(kMusicMutedKey); }
void GameData::SetMusicMuted(bool _muted) { WriteFlag(kMusicMutedKey, _muted); }
bool GameData::SFXMuted() { return ReadFlag(kSFXMutedKey); }
void GameData::SetSFXMuted(bool _muted) { WriteFlag(kSFXMutedKey, _muted); }

int GameData::GetInt(const std::string& _val) { return Store().GetInt(_val); }
void GameData::SetInt(const std::string& _val, int _num) { Store().SetInt(_val, _num); }
bool GameData::GetBool(const std::string& _val) { return GetBool(_val, 0); }
bool GameData::GetBool(const std::string& _val, int _default) { return Store().GetInt(_val, _default) == 1; }
void GameData::SetBool(const std::string& _val, bool _flag) { Store().SetInt(_val, _flag ? 1 : 0); }
bool GameData::HasKey(const std::string& _val) { return Store().HasKey(_val); }

}  // namespace herd
