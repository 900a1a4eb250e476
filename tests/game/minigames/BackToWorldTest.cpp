/*
 * Opens Cloud Jumper from the world, leaves it by different routes and checks that the world comes
 * back whole. The parameterised test takes each route as a function acting on the running fixture,
 * then hands over to the shared check. That check ends by running the clock past the egg's
 * hatching time, so anything that looks at the world just after the return has to come before that
 * step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/creatures/EggCreature.h"
#include "game/services/AudioManager.h"
#include "tests/support/CloudJumperRun.h"

namespace herd {
namespace {

// A player past the tour with an egg counting down in the world, who opens Cloud Jumper from the world view.
struct BackToWorld : test::CloudJumperRun {
    // The world, its view alone on the stack, no minigame, the main theme, and the egg counting down again.
    void ExpectWorldWhole() {
        EXPECT_EQ(game->CurrentMiniGame(), std::nullopt);
        EXPECT_TRUE(game->overWorld->ActiveSelf());
        EXPECT_FALSE(game->cloudJumper->Object().ActiveSelf());
        EXPECT_TRUE(cj->layersPool.empty());
        // Comparing the full stack also catches a minigame menu left underneath the world view,
        // which a look at the top menu would miss.
        EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
        EXPECT_TRUE(menus->worldViewMenu->IsPanelShowing());
        EXPECT_EQ(AudioManager::Instance().musicSource->Clip(), AudioManager::Instance().mainTheme);
        auto* egg = dynamic_cast<EggCreature*>(game->activeCreatures.at(0).Get());
        ASSERT_NE(egg, nullptr);
        EXPECT_TRUE(egg->IsActiveAndEnabled());
        // The countdown gets its whole time and a second to spare; an egg still frozen after the
        // return would not be ready to hatch.
        rt.RunSeconds(egg->timeToHatch + 1.0);
        EXPECT_TRUE(egg->canHatch) << "the egg's countdown did not go on";
    }
    // Ends a run by a fall. After two landings step is 2, the row the next jump lands on, so that
    // row is emptied. From column 4 the jump goes left to 3, otherwise right, so it comes down in
    // an empty column and not off the side.
    void Fall() {
        Climb(2);
        Reshape(cj->step, {0, 0, 0, 0, 0});
        Jump(Column() == 4 ? -1 : 1);
        ASSERT_TRUE(end->IsPanelShowing());
    }
};

// One way out of a run, as the player takes it.
struct Path {
    std::string name;
    std::function<void(BackToWorld&)> leave;
};

void PrintTo(const Path& _path, std::ostream* _out) { *_out << _path.name; }

struct EveryWayOut : BackToWorld, ::testing::WithParamInterface<Path> {};

TEST_P(EveryWayOut, BringsBackTheWholeWorld) {
    OpenCloudJumper();
    Climb(1);
    GetParam().leave(*this);
    ExpectWorldWhole();
}

INSTANTIATE_TEST_SUITE_P(CloudJumper, EveryWayOut,
                         ::testing::Values(Path{"HomeButton",
                                                [](BackToWorld& _t) { _t.Tap(_t.play->homeBtn.Get()); }},
                                           Path{"BackKey", [](BackToWorld& _t) { _t.PressBack(); }},
                                           Path{"HomeOnTheResultOfAFall",
                                                [](BackToWorld& _t) {
                                                    _t.Fall();
                                                    _t.Tap(_t.end->homeBtn.Get());
                                                }},
                                           Path{"BackKeyOnTheResultOfAFall",
                                                [](BackToWorld& _t) {
                                                    _t.Fall();
                                                    _t.PressBack();
                                                }},
                                           Path{"BackKeyAfterTheAppWentToTheBackgroundAndCameBack",
                                                [](BackToWorld& _t) {
                                                    // Thirty frames pass with time paused, then two with
                                                    // it running, so the key is pressed after the game
                                                    // has resumed.
                                                    _t.rt.GetTime().paused = true;
                                                    _t.rt.RunFrames(30);
                                                    _t.rt.GetTime().paused = false;
                                                    _t.rt.RunFrames(2);
                                                    _t.PressBack();
                                                }}),
                         [](const ::testing::TestParamInfo<Path>& _info) { return _info.param.name; });

TEST_F(BackToWorld, AWonRunsPrizeButtonLeadsBackToTheWorldAndTheMainMenusPlayNeverShowsAHiddenWorld) {
    OpenCloudJumper();
    Climb(cj->CurrentLevel().layerAmount);
    ASSERT_TRUE(end->prizeBtn->Object().ActiveInHierarchy());
    Tap(end->prizeBtn.Get());
    ExpectWorldWhole();

    OpenCloudJumper();
    // The minigame is left open here without home or back, so the tap on play has to bring the
    // world back by itself.
    menus->DisplayMainMenu();
    Tap(menus->mainMenu->playBtn.Get());
    ExpectWorldWhole();
}

}  // namespace
}  // namespace herd
