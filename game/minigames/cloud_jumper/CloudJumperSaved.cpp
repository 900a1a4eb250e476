/*
 * Passes Cloud Jumper's saved values between the game and their keys, keeping no copy here.
 */
#include "game/minigames/cloud_jumper/CloudJumperSaved.h"

namespace herd {

using S = CloudJumperSaved;

bool GameData::CloudJumperUnlocked() { return S::kUnlocked.IsSet(); }
void GameData::SetCloudJumperUnlocked(bool _unlocked) { S::kUnlocked.Set(_unlocked); }
int GameData::CloudJumperLevel() { return S::kLevel.Read(); }
void GameData::SetCloudJumperLevel(int _level) { S::kLevel.Write(_level); }
int GameData::CloudJumperHighScore() { return S::kHighScore.Read(); }
void GameData::SetCloudJumperHighScore(int _score) { S::kHighScore.Write(_score); }

// A grown-up's choice wins; only ByAge leaves the switch for the age test, which a player of 6
// passes and one of 7 does not.
bool GameData::CloudJumperGentle() {
    switch (static_cast<S::Gentle>(S::kGentle.Read())) {
        case S::Gentle::Off:
            return false;
        case S::Gentle::On:
            return true;
        case S::Gentle::ByAge:
            break;
    }
    return PlayerAge() < S::kGentleBelowAge;
}
// Never writes ByAge, so after one call the age no longer decides.
void GameData::SetCloudJumperGentle(bool _gentle) {
    S::kGentle.Write(static_cast<int>(_gentle ? S::Gentle::On : S::Gentle::Off));
}

}  // namespace herd
