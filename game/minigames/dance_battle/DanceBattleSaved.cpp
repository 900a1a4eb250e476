/*
 * Carries out GameData's Dance Battle accessors through the keys in DanceBattleSaved, which hold
 * the names and limits in one place.
 */
#include "game/minigames/dance_battle/DanceBattleSaved.h"

namespace herd {

using S = DanceBattleSaved;

bool GameData::DanceBattleUnlocked() { return S::kUnlocked.IsSet(); }
void GameData::SetDanceBattleUnlocked(bool _unlocked) { S::kUnlocked.Set(_unlocked); }
int GameData::DanceBattleLevelsComplete() { return S::kLevelsComplete.Read(); }
void GameData::SetDanceBattleLevelsComplete(int _levels) { S::kLevelsComplete.Write(_levels); }
std::string GameData::DanceBattleLevelStarsKey(int _level) { return S::kStars.Key(_level); }
// Reading and writing build the key through the same function, so stars are found under the name
// they were saved by.
int GameData::GetDanceBattleLevelStars(int _level) {
    return S::kStars.Read(DanceBattleLevelStarsKey(_level));
}
void GameData::SetDanceBattleLevelStars(int _level, int _value) {
    S::kStars.Write(DanceBattleLevelStarsKey(_level), _value);
}

}  // namespace herd
