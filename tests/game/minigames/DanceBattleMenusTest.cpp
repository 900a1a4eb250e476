/*
 * Plays the dance battle's menus as a player would, with taps and the back key, and checks the
 * level select, the result panel and the return to the world. The tests share the DanceBattleRun
 * fixture, which gives them the menus, the battle and helpers such as StartLevel and Answer. Wrong
 * presses decide the outcome: a battle begins with three lives, a wrong press takes one and leaves
 * the same step to be answered, and the lives left become the stars. Tests that need saved stars,
 * coins or an egg set them before they open the select or start a level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/creatures/EggCreature.h"
#include "game/minigames/dance_battle/DanceBattleEvents.h"
#include "game/minigames/dance_battle/DanceBattleModule.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AudioManager.h"
#include "tests/support/DanceBattleRun.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

using PadType = DanceBattle::PadType;

// The level select for a completed count: which buttons are open, and each level's stars and medal.
struct SelectCase {
    int levelsComplete;
    // One more than the completed count, capped at the 20 levels: 0 opens 1, 5 opens 6, and both
    // 20 and 25 open 20.
    int openButtons;
};
// Serves TEST_P and TEST_F alike; a TEST_F has no parameter, so it must not call GetParam().
struct LevelSelect : test::DanceBattleRun, testing::WithParamInterface<SelectCase> {};

TEST_P(LevelSelect, OpensTheReachedLevelsAndShowsTheirStarsAndMedals) {
    const SelectCase c = GetParam();
    // Three, two, one and no star (a level completed with no life left).
    for (int level = 0; level < 4; ++level) GameData::SetDanceBattleLevelStars(level, 3 - level);
    OpenSelect(c.levelsComplete);
    ASSERT_EQ(select->battleBtns.size(), DanceBattle::kLevelCount);
    for (size_t i = 0; i < select->battleBtns.size(); ++i) {
        const auto& entry = select->battleBtns[i];
        const bool open = static_cast<int>(i) < c.openButtons;
        EXPECT_EQ(entry.btn->Interactable(), open) << i;
        EXPECT_EQ(entry.padlock->ActiveSelf(), !open) << i;
        // Follows the stars saved above, whether or not the level is open: with nothing completed,
        // level 1 is expected to show its padlock and two lit stars together.
        const int stars = i < 4 ? 3 - static_cast<int>(i) : 0;
        for (size_t s = 0; s < entry.stars.size(); ++s) {
            const bool earned = static_cast<int>(s) < stars;
            EXPECT_EQ(entry.stars[s]->color, earned ? MenuDanceBattleSelect::kStarCollectedCol
                                                    : MenuDanceBattleSelect::kStarNotCollectedCol)
                << i << " star " << s;
            // A star still to win is a plain outline.
            EXPECT_EQ(entry.stars[s]->picture,
                      earned ? DanceBattlePictures::kStar : DanceBattlePictures::kStarOutline)
                << i << " star " << s;
        }
        EXPECT_EQ(entry.medal->ActiveSelf(), stars > 0) << i;
    }
    if (c.levelsComplete == 5) hk::test::HeadlessShot(rt, "dance_battle_select.png");
    // A locked level takes the tap and starts nothing.
    if (c.openButtons < static_cast<int>(DanceBattle::kLevelCount)) {
        // openButtons is also the index of the first locked level, as the open ones run from 0 to
        // openButtons - 1. With all 20 open that index would lie past the end, hence the
        // condition.
        Tap(select->battleBtns[static_cast<size_t>(c.openButtons)].btn.Get());
        EXPECT_EQ(GameManager::Instance().CurrentMiniGame(), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(DanceBattle, LevelSelect,
                         testing::Values(SelectCase{0, 1}, SelectCase{5, 6}, SelectCase{20, 20},
                                         SelectCase{25, 20}));

TEST_F(LevelSelect, TheHomeButtonAndTheBackKeyCloseItOverTheWorld) {
    OpenSelect();
    Tap(select->homeBtn.Get());
    EXPECT_FALSE(select->IsPanelShowing());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});

    Tap(menus->worldViewMenu->minigamesBtn.Get());
    Tap(menus->miniGameSelectMenu->GameButton(GameManager::MiniGames::DanceBattle));
    // Gives the back key check its meaning: a select that never reopened could pass the lines
    // below.
    ASSERT_TRUE(select->IsPanelShowing());
    PressBack();
    EXPECT_FALSE(select->IsPanelShowing());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
}

// What the result panel says and pays after a level answered with some wrong presses first: three make
// it a loss although the level counts as completed, four end the battle.
struct ResultCase {
    int wrong;
    const char* text;
    // Lives left out of three, so 3 - wrong, and 0 after the fourth press too.
    int stars;
    bool paid;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResultCase.
void PrintTo(const ResultCase& _c, std::ostream* _out) { *_out << _c.wrong << " wrong"; }
struct ResultPanel : test::DanceBattleRun, testing::WithParamInterface<ResultCase> {};

TEST_P(ResultPanel, TellsTheResultShowsTheStarsAndPaysAWin) {
    const ResultCase c = GetParam();
    // Starting from 7 rather than 0 shows that the reward is added to the balance and does not
    // replace it.
    Save().Coins(7);
    StartLevel(0);
    const int reward = battle->levels[0].rewardAmount;
    // A wrong press does not advance the battle, so Step(0) is the step to miss each time.
    for (int w = 0; w < c.wrong; ++w) Answer(WrongFor(Step(0)));
    // The fourth wrong press has ended the battle, so there is nothing left to answer. After
    // three, the level is played to its end with no life left.
    if (c.wrong < 4) AnswerAll();
    ASSERT_TRUE(result->IsPanelShowing());
    if (c.wrong == 1) hk::test::HeadlessShot(rt, "dance_battle_won.png");
    if (c.wrong == 4) hk::test::HeadlessShot(rt, "dance_battle_lost.png");
    EXPECT_EQ(result->winTxt->text, c.text);
    EXPECT_EQ(StarsShown(result->stars), c.stars);
    EXPECT_EQ(result->confetti->ActiveSelf(), c.paid);
    EXPECT_EQ(result->restartBtn->Object().ActiveSelf(), !c.paid);
    EXPECT_EQ(hk::RectTransform::On(result->homeBtn->Object()).AnchoredPosition(),
              c.paid ? MenuDanceBattleEnd::kHomeAlone : MenuDanceBattleEnd::kHomeBesideRestart);
    EXPECT_EQ(result->coinsTxt->text, c.paid ? std::to_string(reward) : "0");
    EXPECT_EQ(GameManager::Instance().coins, 7 + (c.paid ? reward : 0));
    EXPECT_EQ(GameData::Coins(), 7 + (c.paid ? reward : 0));
    // The event's number is one above the level index: level 0 reports DanceBattle_Level1.
    EXPECT_EQ(Sent(AnalyticsEvents::DanceBattleLevel(1)), c.paid);
    // The case with three wrong presses sends the lose event too, although its level was played to
    // the end.
    EXPECT_EQ(Sent(AnalyticsEvents::kDanceBattleLose), !c.paid);
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.musicSource->Clip(), audio.mainTheme);
}

INSTANTIATE_TEST_SUITE_P(DanceBattle, ResultPanel,
                         testing::Values(ResultCase{0, MenuDanceBattleEnd::kWonText, 3, true},
                                         ResultCase{1, MenuDanceBattleEnd::kWonText, 2, true},
                                         ResultCase{3, MenuDanceBattleEnd::kLostText, 0, false},
                                         ResultCase{4, MenuDanceBattleEnd::kLostText, 0, false}));

TEST_F(ResultPanel, EveryWinPaysAgainAndPlayingAgainAfterALossStartsTheLevelAfreshOnThePlayPanel) {
    // The level is already completed with full stars, so a reward tied to the first win or to a
    // better score would leave the coins at 0.
    GameData::SetDanceBattleLevelStars(0, 3);
    StartLevel(0, 1);
    AnswerAll();
    EXPECT_EQ(GameManager::Instance().coins, battle->levels[0].rewardAmount);

    Tap(result->homeBtn.Get());
    Tap(menus->worldViewMenu->minigamesBtn.Get());
    Tap(menus->miniGameSelectMenu->GameButton(GameManager::MiniGames::DanceBattle));
    StartLevel(0);
    for (int w = 0; w < 4; ++w) Answer(WrongFor(Step(0)));
    Tap(result->restartBtn.Get());
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), play}));
    EXPECT_EQ(battle->currentLevel, 0);
    EXPECT_EQ(battle->livesLeft, 3);
    EXPECT_EQ(StarsShown(play->stars), 3);
    EXPECT_EQ(RivalLit(), Step(0));
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.musicSource->Clip(), DanceBattleModule::Get().theme());
}

// Every way out of a battle, as the player takes it, brings back the world whole.
struct Path {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    std::string name;
    std::function<void(test::DanceBattleRun&)> leave;
    // True where the battle is left before its result; once the result shows, no exit event is
    // expected.
    bool exitSent = false;
};
void PrintTo(const Path& _path, std::ostream* _out) { *_out << _path.name; }
struct LeavingTheBattle : test::DanceBattleRun, testing::WithParamInterface<Path> {};

TEST_P(LeavingTheBattle, BringsBackTheWholeWorld) {
    // The egg is the probe for the end of the test: its countdown shows whether the world really
    // runs again.
    Save().Own(0, Creature::Form::Egg);
    StartLevel(0);
    GameManager& game = GameManager::Instance();
    ASSERT_FALSE(game.overWorld->ActiveSelf());
    GetParam().leave(*this);

    EXPECT_EQ(game.CurrentMiniGame(), std::nullopt);
    EXPECT_TRUE(game.overWorld->ActiveSelf());
    EXPECT_FALSE(battle->Object().ActiveSelf());
    EXPECT_EQ(battle->PlayerChar(), nullptr);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_TRUE(menus->worldViewMenu->IsPanelShowing());
    EXPECT_EQ(Sent(AnalyticsEvents::kDanceBattleExit), GetParam().exitSent);
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.musicSource->Clip(), audio.mainTheme);
    auto* egg = dynamic_cast<EggCreature*>(game.activeCreatures.at(0).Get());
    ASSERT_NE(egg, nullptr);
    // Adds a second of margin to the hatching time. Showing the world is not enough for this
    // check; its objects have to be updated again.
    rt.RunSeconds(egg->timeToHatch + 1.0);
    EXPECT_TRUE(egg->canHatch) << "the egg's countdown did not go on";
}

void Win(test::DanceBattleRun& _t) { _t.AnswerAll(); }
void Lose(test::DanceBattleRun& _t) {
    for (int w = 0; w < 4; ++w) _t.Answer(_t.WrongFor(_t.Step(0)));
}

INSTANTIATE_TEST_SUITE_P(
    DanceBattle, LeavingTheBattle,
    testing::Values(Path{"PlayPanelHome", [](test::DanceBattleRun& _t) { _t.Tap(_t.play->homeBtn.Get()); },
                         true},
                    Path{"BackKeyMidBattle", [](test::DanceBattleRun& _t) { _t.PressBack(); }, true},
                    Path{"ResultHomeAfterAWin",
                         [](test::DanceBattleRun& _t) {
                             Win(_t);
                             _t.Tap(_t.result->homeBtn.Get());
                         }},
                    Path{"BackKeyOnTheResult",
                         [](test::DanceBattleRun& _t) {
                             Win(_t);
                             _t.PressBack();
                         }},
                    Path{"ResultHomeAfterALoss",
                         [](test::DanceBattleRun& _t) {
                             Lose(_t);
                             _t.Tap(_t.result->homeBtn.Get());
                         }},
                    Path{"BackKeyAfterPlayingAgain",
                         [](test::DanceBattleRun& _t) {
                             Lose(_t);
                             _t.Tap(_t.result->restartBtn.Get());
                             // Playing again has put a battle in progress, so the back key counts
                             // as an exit although a loss came before.
                             _t.PressBack();
                         },
                         true},
                    Path{"HomeAfterTheAppWentToTheBackgroundAndCameBack",
                         [](test::DanceBattleRun& _t) {
                             _t.rt.GetTime().paused = true;
                             // Frames pass while time is paused; had the battle moved on or
                             // dropped its step in them, the answer below would not take it from
                             // step 0 to step 1.
                             _t.rt.RunFrames(30);
                             _t.rt.GetTime().paused = false;
                             _t.rt.RunFrames(2);
                             // The battle waited: the rival's step is still to be answered.
                             EXPECT_EQ(_t.battle->currentStep, 0);
                             _t.Answer(_t.Step(0));
                             EXPECT_EQ(_t.battle->currentStep, 1);
                             _t.Tap(_t.play->homeBtn.Get());
                         },
                         true}),
    [](const testing::TestParamInfo<Path>& _info) { return _info.param.name; });

}  // namespace
}  // namespace herd
