/*
 * Keeps the running coin total and switches between the world and one minigame at a time. A coin
 * change updates the field, then the store, and raises coinsChanged last, so listeners find the
 * new total in both. Minigames are looked up by their enum value in miniGames_, and
 * currentMiniGame_ decides whether leaving or pausing does anything.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.h"
#include "game/core/GameData.h"
#include "game/core/Minigame.h"

namespace herd {

namespace {
// Coin sums stop at the ends of an int instead of wrapping round to a negative total.
int SaturatingSum(int _coins, long long _amount) {
    // Adding as long long keeps the sum itself from overflowing: 2147483600 + 100 ends at
    // 2147483647.
    return static_cast<int>(std::clamp<long long>(_coins + _amount, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

void GameManager::Start() {
    GameData::SetVibrationsAllowed(true);
    coins = GameData::Coins();
    if (GameData::HasKey(GameData::kPlayerAgeKey)) playerAge = GameData::PlayerAge();
}

void GameManager::AddCoins(int _amount) {
    coins = SaturatingSum(coins, _amount);
    GameData::SetCoins(coins);
    coinsChanged.Raise(coins);
}

void GameManager::RemoveCoins(int _amount) {
    // Widened before the minus sign, since the lowest int has no positive counterpart.
    coins = SaturatingSum(coins, -static_cast<long long>(_amount));
    GameData::SetCoins(coins);
    coinsChanged.Raise(coins);
}

void GameManager::RegisterMiniGame(MiniGames _kind, Minigame& _miniGame) {
    const auto index = static_cast<size_t>(_kind);
    if (miniGames_.size() <= index) miniGames_.resize(index + 1);
    miniGames_[index] = _miniGame;
}

Minigame* GameManager::MiniGame(MiniGames _kind) const {
    const auto index = static_cast<size_t>(_kind);
    return index < miniGames_.size() ? miniGames_[index].Get() : nullptr;
}

void GameManager::EnableMiniGame(MiniGames _miniGame, bool _active) {
    if (overWorld) overWorld->SetActive(!_active);
    // Set even when no minigame is registered for the kind, so ReturnToWorld can still bring the
    // world back.
    currentMiniGame_ = _active ? std::optional(_miniGame) : std::nullopt;
    Minigame* game = MiniGame(_miniGame);
    if (!game) return;
    game->Object().SetActive(_active);
    if (_active) game->StartGame();
}

void GameManager::ReturnToWorld() {
    if (!currentMiniGame_) return;
    // Copied because EnableMiniGame clears currentMiniGame_ before the event needs the kind.
    const MiniGames kind = *currentMiniGame_;
    if (Minigame* game = MiniGame(kind)) game->EndGame();
    EnableMiniGame(kind, false);
    returnedToWorld.Raise(kind);
}

void GameManager::Update() {
    // The front end stops the clock while the app is in the background.
    const bool paused = GetRuntime().GetTime().paused;
    if (paused == sawPaused_) return;
    // Noted even with no minigame running, so a pause in the world is not reported to one started
    // later.
    sawPaused_ = paused;
    if (!currentMiniGame_) return;
    if (Minigame* game = MiniGame(*currentMiniGame_)) game->PauseGame(paused);
}

}  // namespace herd
