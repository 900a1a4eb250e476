#include "game/minigames/cloud_jumper/CloudJumperSaved.h"

namespace herd {

using S = CloudJumperSaved;

bool GameData::CloudJumperUnlocked() { return S::kUnlocked.IsSet(); }
void GameData::SetCloudJumperUnlocked(bool _unlocked) { S::kUnlocked.Set(_unlocked); }
int GameData::CloudJumperLevel() { return S::kLevel.Read(); }
void GameData::SetCloudJumperLevel(int _level) { S::kLevel.Write(_level); }
int GameData::CloudJumperHighScore() { return S::kHighScore.Read(); }
void GameData::SetCloudJumperHighScore(int _score) { S::kHighScore.Write(_score); }

}  // namespace herd
