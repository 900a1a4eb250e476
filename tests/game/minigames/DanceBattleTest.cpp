#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// A replay keeps the best stars a level was completed with, and the completed count.
struct Replay {
    int saved, wrong, kept;
};
struct Replays : test::DanceBattleRun, testing::WithParamInterface<Replay> {};

TEST_P(Replays, KeepTheBestStarsOfTheLevel) {
    const Replay c = GetParam();
    GameData::SetDanceBattleLevelStars(0, c.saved);
    StartLevel(0, 3);
    for (int w = 0; w < c.wrong; ++w) Answer(WrongFor(Step(0)));
    AnswerAll();
    EXPECT_EQ(GameData::GetDanceBattleLevelStars(0), c.kept);
    EXPECT_EQ(GameData::DanceBattleLevelsComplete(), 3);
    // The select shows the stars kept, and its medal.
    Tap(result->homeBtn.Get());
    Tap(menus->worldViewMenu->minigamesBtn.Get());
    Tap(menus->miniGameSelectMenu->GameButton(GameManager::MiniGames::DanceBattle));
    const auto& entry = select->battleBtns[0];
    int lit = 0;
    for (const auto& star : entry.stars)
        lit += star->color == MenuDanceBattleSelect::kStarCollectedCol ? 1 : 0;
    EXPECT_EQ(lit, c.kept);
    EXPECT_EQ(entry.medal->ActiveSelf(), c.kept > 0);
}

INSTANTIATE_TEST_SUITE_P(DanceBattleLoop, Replays,
                         testing::Values(Replay{3, 3, 3}, Replay{3, 2, 3}, Replay{1, 0, 3}, Replay{0, 1, 2}));

// Presses are taken while the rival still dances; a second press while the first is still shown is not
// taken at all, so a double tap on the right pad does not answer the step after it.
struct QuickPresses {
    bool firstRight, secondSamePad;
    int stepAfter, livesAfter;
};
struct TwoQuickPresses : test::DanceBattleRun, testing::WithParamInterface<QuickPresses> {};

TEST_P(TwoQuickPresses, TakeOnlyTheFirst) {
    const QuickPresses c = GetParam();
    StartLevel(2, 2);
    ASSERT_GE(Steps().size(), 3u);
    ASSERT_NE(Step(0), Step(1));
    ASSERT_TRUE(RivalLit());  // still showing its move
    const PadType first = c.firstRight ? Step(0) : WrongFor(Step(0));
    Press(first);
    Press(c.secondSamePad ? first : (first == Step(1) ? Step(2) : Step(1)));
    rt.RunSeconds(1.1);
    EXPECT_EQ(battle->currentStep, c.stepAfter);
    EXPECT_EQ(battle->livesLeft, c.livesAfter);
    EXPECT_EQ(RivalLit(), Step(c.stepAfter));
    // The step after a double tap is answered as any other.
    rt.RunSeconds(1.1);
    Answer(Step(c.stepAfter));
    EXPECT_EQ(battle->currentStep, c.stepAfter + 1);
    EXPECT_EQ(battle->livesLeft, c.livesAfter);
}

INSTANTIATE_TEST_SUITE_P(DanceBattleLoop, TwoQuickPresses,
                         testing::Values(QuickPresses{true, true, 1, 3}, QuickPresses{true, false, 1, 3},
                                         QuickPresses{false, true, 0, 2}, QuickPresses{false, false, 0, 2}));

TEST_F(DanceBattleLoop, APressDuringTheRivalsMoveStaysLitForItsWholeSecond) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        StartLevel(0);
        const PadType pressed = right ? Step(0) : WrongFor(Step(0));
        rt.RunSeconds(0.5);
        ASSERT_EQ(RivalLit(), Step(0));
        Press(pressed);
        rt.RunSeconds(0.7);  // the rival's move is over, the press is not
        EXPECT_EQ(PictureOf(pressed),
                  DanceBattlePictures::PadPicture(right ? PadLook::Player : PadLook::Wrong, pressed));
        EXPECT_EQ(RivalLit(), std::nullopt);
        rt.RunSeconds(0.4);
        EXPECT_EQ(battle->currentStep, right ? 1 : 0);
        Tap(play->homeBtn.Get());
        Tap(menus->worldViewMenu->minigamesBtn.Get());
        Tap(menus->miniGameSelectMenu->GameButton(GameManager::MiniGames::DanceBattle));
    }
}

TEST_F(DanceBattleLoop, AnUnansweredStepIsShownAgainEveryFewSecondsUntilAPress) {
    StartLevel(0);
    const hk::AudioPlayer& audio = *battle->padAudio;
    const double shown = 1.0 + DanceBattle::kRepeatSeconds;  // one showing and the wait after it
    rt.RunSeconds(1.1);
    EXPECT_EQ(RivalLit(), std::nullopt);
    rt.RunSeconds(shown - 1.2);
    EXPECT_EQ(RivalLit(), std::nullopt) << "shown again too soon";
    rt.RunSeconds(0.2);
    EXPECT_EQ(RivalLit(), Step(0)) << "not shown again";
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_EQ(battle->AiChar()->State().Current(0)->AnimationName(),
              DanceBattle::kDanceAnimations[static_cast<size_t>(Step(0))]);
    rt.RunSeconds(shown);
    EXPECT_EQ(RivalLit(), Step(0)) << "not shown again after the next wait";
    // A press answers the step; the next one is shown.
    rt.RunSeconds(1.0);
    Answer(Step(0));
    EXPECT_EQ(battle->currentStep, 1);
    EXPECT_EQ(RivalLit(), Step(1));
}

TEST_F(DanceBattleLoop, AWrongPressLightsRedWobblesAndSaysOopsWithoutADance) {
    StartLevel(0);
    rt.RunSeconds(1.5);
    const PadType wrong = WrongFor(Step(0));
    const hk::GameObject& pad = battle->Pad(wrong)->Object();
    Press(wrong);
    EXPECT_EQ(PictureOf(wrong), DanceBattlePictures::PadPicture(PadLook::Wrong, wrong));
    EXPECT_EQ(battle->padAudio->Clip(), battle->oopsSound);
    EXPECT_EQ(battle->PlayerChar()->State().Current(0)->AnimationName(), DanceBattle::kHappyAnimation);
    float widest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        rt.RunFrames(1);
        widest = std::max(widest, std::abs(pad.LocalRotation()));
        if (frame == 6) hk::test::HeadlessShot(rt, "dance_battle_wrong_press.png");
    }
    EXPECT_GT(widest, DanceBattle::kWobbleDegrees * 0.5f);
    EXPECT_LE(widest, DanceBattle::kWobbleDegrees);
    rt.RunSeconds(0.6);
    EXPECT_EQ(pad.LocalRotation(), 0.0f);
    EXPECT_EQ(PictureOf(wrong), DanceBattlePictures::PadPicture(PadLook::Unlit, wrong));
    EXPECT_EQ(battle->livesLeft, 2);

    // A right press still lights green and rings its pad's note.
    rt.RunSeconds(1.0);
    Press(Step(0));
    EXPECT_EQ(PictureOf(Step(0)), DanceBattlePictures::PadPicture(PadLook::Player, Step(0)));
    EXPECT_EQ(battle->padAudio->Clip(), battle->padNotes[static_cast<size_t>(Step(0))]);
}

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
