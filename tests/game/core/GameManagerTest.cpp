/*
 * Checks on a started creature scene that each coin change reaches the store at once, and that
 * entering or leaving a minigame switches the overworld and that minigame's object in opposite
 * directions.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "tests/support/CreatureScene.h"

namespace herd {
namespace {

using GameManagerScene = test::CreatureScene;

TEST_F(GameManagerScene, CoinsAreSavedAtEveryChangeAndMayGoNegative) {
    Save().Coins(10);
    Start();
    game->AddCoins(5);
    EXPECT_EQ(rt.Platform().Store().GetInt("Coins"), 15);
    // Starting from 15, taking 20 gives -5: neither the balance in memory nor the stored one stops
    // at zero.
    game->RemoveCoins(20);
    EXPECT_EQ(game->coins, -5);
    EXPECT_EQ(rt.Platform().Store().GetInt("Coins"), -5);
}

TEST_F(GameManagerScene, AMinigameHidesTheWorldAndLeavingItShowsTheWorldAgain) {
    Start();
    // The next line dereferences the first creature, so an empty list has to end the test here.
    ASSERT_FALSE(game->activeCreatures.empty());
    const Creature& egg = *game->activeCreatures.front();
    game->EnableMiniGame(GameManager::MiniGames::CloudJumper, true);
    EXPECT_FALSE(game->overWorld->ActiveSelf());
    EXPECT_TRUE(game->cloudJumper->Object().ActiveSelf());
    EXPECT_FALSE(game->danceBattle->Object().ActiveSelf());
    EXPECT_FALSE(egg.IsActiveAndEnabled());
    game->EnableMiniGame(GameManager::MiniGames::CloudJumper, false);
    EXPECT_TRUE(game->overWorld->ActiveSelf());
    EXPECT_FALSE(game->cloudJumper->Object().ActiveSelf());
    game->EnableMiniGame(GameManager::MiniGames::DanceBattle, true);
    EXPECT_TRUE(game->danceBattle->Object().ActiveSelf());
    EXPECT_FALSE(game->cloudJumper->Object().ActiveSelf());
}

}  // namespace
}  // namespace herd
