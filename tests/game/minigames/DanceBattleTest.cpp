#include <gtest/gtest.h>

#include "game/core/GameData.h"
#include "tests/support/DanceBattleRun.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

using PadType = DanceBattle::PadType;
using PadLook = DanceBattlePictures::PadLook;

struct DanceBattleLoop : test::DanceBattleRun {};

TEST_F(DanceBattleLoop, TheRivalShowsEachStepAndFiveRightPressesEarnThreeStarsAndOpenTheNextLevel) {
    StartLevel(4, 4);
    ASSERT_EQ(Steps().size(), 5u);
    EXPECT_EQ(battle->PlayerChar()->SkinName(), battle->levels[4].playerSkin);
    EXPECT_EQ(battle->AiChar()->SkinName(), battle->levels[4].aiSkin);
    EXPECT_EQ(StarsShown(play->stars), 3);  // the lives, from the first step on
    hk::test::HeadlessShot(rt, "dance_battle_rival_lit.png");
    for (int i = 0; i < 5; ++i) {
        // The step lights up in the rival's colour while it dances that pad's move.
        ASSERT_EQ(RivalLit(), Step(i)) << i;
        EXPECT_EQ(battle->AiChar()->State().Current(0)->AnimationName(),
                  DanceBattle::kDanceAnimations[static_cast<size_t>(Step(i))]);
        EXPECT_EQ(battle->padAudio->Clip(), battle->padNotes[static_cast<size_t>(Step(i))]);
        Press(Step(i));
        EXPECT_EQ(PictureOf(Step(i)), DanceBattlePictures::PadPicture(PadLook::Player, Step(i)));
        EXPECT_EQ(battle->PlayerChar()->State().Current(0)->AnimationName(),
                  DanceBattle::kDanceAnimations[static_cast<size_t>(Step(i))]);
        rt.RunSeconds(1.05);
    }
    EXPECT_EQ(GameData::GetDanceBattleLevelStars(4), 3);
    EXPECT_EQ(GameData::DanceBattleLevelsComplete(), 5);
    EXPECT_EQ(menus->CurrentMenu(), static_cast<IMenu*>(result));
}

TEST_F(DanceBattleLoop, AWrongPressShowsTheSameStepAgainAndTheDancersGoBackToBeingHappy) {
    StartLevel(0);
    Answer(Step(0));
    ASSERT_EQ(battle->currentStep, 1);
    rt.RunSeconds(1.5);  // the rival has shown step 1 and waits
    Press(WrongFor(Step(1)));
    rt.RunSeconds(0.3);
    hk::test::HeadlessShot(rt, "dance_battle_player_lit.png");
    rt.RunSeconds(0.75);
    EXPECT_EQ(battle->currentStep, 1);
    EXPECT_EQ(battle->livesLeft, 2);
    EXPECT_EQ(StarsShown(play->stars), 2);
    EXPECT_EQ(RivalLit(), Step(1));
    rt.RunSeconds(3.0);
    EXPECT_EQ(RivalLit(), std::nullopt);  // it waits for the press as long as it takes
    EXPECT_EQ(battle->AiChar()->State().Current(0)->AnimationName(), DanceBattle::kHappyAnimation);
    EXPECT_EQ(battle->PlayerChar()->State().Current(0)->AnimationName(), DanceBattle::kHappyAnimation);
}

// Each wrong press costs a life; the level still completes with the lives left as its stars, and the
// completed count moves on even with none left.
struct WrongPresses : test::DanceBattleRun, testing::WithParamInterface<int> {};

TEST_P(WrongPresses, TheLivesLeftAreTheStarsSaved) {
    const int wrong = GetParam();
    StartLevel(0);
    for (int w = 0; w < wrong; ++w) {
        Answer(WrongFor(Step(0)));
        EXPECT_EQ(StarsShown(play->stars), 2 - w);
    }
    AnswerAll();
    EXPECT_EQ(GameData::GetDanceBattleLevelStars(0), 3 - wrong);
    EXPECT_EQ(GameData::DanceBattleLevelsComplete(), 1);
    EXPECT_TRUE(result->IsPanelShowing());
}

INSTANTIATE_TEST_SUITE_P(DanceBattleLoop, WrongPresses, testing::Values(0, 1, 2, 3));

TEST_F(DanceBattleLoop, TheFourthWrongPressLosesAndSavesNothing) {
    GameData::SetDanceBattleLevelStars(0, 2);
    StartLevel(0, 1);
    for (int w = 0; w < 3; ++w) Answer(WrongFor(Step(0)));
    EXPECT_FALSE(result->IsPanelShowing());
    Answer(WrongFor(Step(0)));
    EXPECT_TRUE(result->IsPanelShowing());
    EXPECT_TRUE(battle->BattleOver());
    EXPECT_EQ(GameData::GetDanceBattleLevelStars(0), 2);
    EXPECT_EQ(GameData::DanceBattleLevelsComplete(), 1);
}

TEST_F(DanceBattleLoop, ReplayingLevelZeroReplacesItsStarsEvenWhenWorseButKeepsTheCount) {
    GameData::SetDanceBattleLevelStars(0, 3);
    StartLevel(0, 3);
    Answer(WrongFor(Step(0)));
    Answer(WrongFor(Step(0)));
    AnswerAll();
    EXPECT_EQ(GameData::GetDanceBattleLevelStars(0), 1);
    EXPECT_EQ(GameData::DanceBattleLevelsComplete(), 3);
}

// Presses are taken at any moment: while the rival still dances, and while an earlier press is shown.
// Each is judged on its own, in turn, the later one answering the step after a right one.
struct QuickPresses {
    bool firstRight, secondRight;
    int stepAfter, livesAfter;
};
struct TwoQuickPresses : test::DanceBattleRun, testing::WithParamInterface<QuickPresses> {};

TEST_P(TwoQuickPresses, AreJudgedAsTwo) {
    const QuickPresses c = GetParam();
    StartLevel(2, 2);
    ASSERT_GE(Steps().size(), 3u);
    ASSERT_TRUE(RivalLit());  // still showing its move
    Press(c.firstRight ? Step(0) : WrongFor(Step(0)));
    const int second = c.firstRight ? 1 : 0;
    Press(c.secondRight ? Step(second) : WrongFor(Step(second)));
    rt.RunSeconds(1.1);
    EXPECT_EQ(battle->currentStep, c.stepAfter);
    EXPECT_EQ(battle->livesLeft, c.livesAfter);
    EXPECT_EQ(RivalLit(), Step(c.stepAfter));
}

INSTANTIATE_TEST_SUITE_P(DanceBattleLoop, TwoQuickPresses,
                         testing::Values(QuickPresses{true, true, 2, 3}, QuickPresses{false, true, 1, 2},
                                         QuickPresses{true, false, 1, 2}, QuickPresses{false, false, 0, 1}));

TEST_F(DanceBattleLoop, APressStillShownWhenTheBattleEndsIsNotJudgedAgain) {
    StartLevel(0);
    for (int i = 0; i + 1 < static_cast<int>(Steps().size()); ++i) Answer(Step(i));
    const PadType last = Steps().back();
    Press(last);
    Press(last);
    Press(WrongFor(last));
    rt.RunSeconds(1.5);
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), play, result}));
    EXPECT_EQ(GameData::DanceBattleLevelsComplete(), 1);
    EXPECT_EQ(GameData::GetDanceBattleLevelStars(0), 3);
}

}  // namespace
}  // namespace herd
