/*
 * Opens the minigame select from the world view of the real main scene and checks which games can
 * be pressed, what a press does to the menu stack and which tutorial fingers are put away. Saved
 * flags and the tutorial step are set before the menu opens, because the buttons are judged by
 * their state after opening.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/world/TutorialManager.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct MinigameSelect : test::MainSceneRun {
    // The first call opens the scene and presses Play. Later calls, or one after a test's own
    // Open, skip that and expect the world view to be on screen already.
    void OpenSelect() {
        if (!menus) {
            Open();
            Tap(menus->mainMenu->playBtn.Get());
        }
        Tap(menus->worldViewMenu->minigamesBtn.Get());
        select = menus->miniGameSelectMenu.Get();
        ASSERT_TRUE(select->IsPanelShowing());
    }
    // Null until OpenSelect has run.
    MenuMinigameSelect* select = nullptr;
};

TEST_F(MinigameSelect, AGameOnceUnlockedStaysPlayableAndALockedOneCannotBePressed) {
    TutorialManager::SetStep(7);
    GameData::SetCloudJumperUnlocked(true);
    OpenSelect();
    EXPECT_TRUE(select->GameButton(GameManager::MiniGames::CloudJumper)->Interactable());
    EXPECT_FALSE(select->GameButton(GameManager::MiniGames::DanceBattle)->Interactable());
    // A locked entry takes the tap and does nothing.
    Tap(select->GameButton(GameManager::MiniGames::DanceBattle));
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), select}));

    // Whatever the saved flags say later, nothing here locks a game again.
    GameData::SetCloudJumperUnlocked(false);
    // The saved flags are now the reverse of the first visit. On reopening, Cloud Jumper stays
    // pressable although its flag is false, and Dance Battle becomes pressable because its flag is
    // now true.
    GameData::SetDanceBattleUnlocked(true);
    Tap(select->homeBtn.Get());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    OpenSelect();
    EXPECT_TRUE(select->GameButton(GameManager::MiniGames::CloudJumper)->Interactable());
    EXPECT_TRUE(select->GameButton(GameManager::MiniGames::DanceBattle)->Interactable());
}

TEST_F(MinigameSelect, DanceBattleOpensItsLevelsOverTheWorldAndPutsTheFingersAway) {
    TutorialManager::SetStep(7);
    GameData::SetDanceBattleUnlocked(true);
    OpenSelect();
    TutorialManager& tutorial = TutorialManager::Instance();
    // Both fingers are switched on by hand, so finding them off after the tap shows that the tap
    // put them away.
    tutorial.minigameSelectButtonTapFinger->SetActive(true);
    tutorial.danceBattleTapFinger->SetActive(true);

    Tap(select->GameButton(GameManager::MiniGames::DanceBattle));
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), menus->danceBattleSelectMenu.Get()}));
    // The select menu is replaced, not covered: it is neither on the stack nor showing, while the
    // world view remains behind the levels.
    EXPECT_FALSE(select->IsPanelShowing());
    EXPECT_TRUE(menus->worldViewMenu->IsPanelShowing());
    EXPECT_FALSE(tutorial.minigameSelectButtonTapFinger->ActiveSelf());
    EXPECT_FALSE(tutorial.danceBattleTapFinger->ActiveSelf());
}

TEST_F(MinigameSelect, CloudJumperHidesTheWorldForItsPlayPanel) {
    TutorialManager::SetStep(7);
    GameData::SetCloudJumperUnlocked(true);
    OpenSelect();
    Tap(select->GameButton(GameManager::MiniGames::CloudJumper));
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), menus->cloudJumpMenu.Get()}));
    // The world view keeps its place at the bottom of the stack, but both its panel and the world
    // itself are hidden during play, unlike with the Dance Battle levels.
    EXPECT_FALSE(GameManager::Instance().overWorld->ActiveSelf());
    EXPECT_FALSE(menus->worldViewMenu->IsPanelShowing());
}

TEST_F(MinigameSelect, AfterTheTutorialItPutsTheMinigameFingerAway) {
    GameData::SetCompleteTutorial(true);
    TutorialManager::SetStep(7);
    Open();
    Tap(menus->mainMenu->playBtn.Get());
    // The scene is opened by hand above so that the finger can be switched on between Play and the
    // select menu. Opening that menu is then what has to put it away.
    TutorialManager::Instance().minigameTapFinger->SetActive(true);
    OpenSelect();
    EXPECT_FALSE(TutorialManager::Instance().minigameTapFinger->ActiveSelf());
}

}  // namespace
}  // namespace herd
