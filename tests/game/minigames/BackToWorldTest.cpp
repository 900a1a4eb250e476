#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/core/GameManager.h"
#include "game/creatures/EggCreature.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

// A player past the tour with an egg counting down in the world, who opens Cloud Jumper from the world view.
struct BackToWorld : test::MainSceneRun {
    void OpenCloudJumper() {
        Save().TutorialDone().AgePicked().TourStep(7).Own(0, Creature::Form::Egg);
        GameData::SetCloudJumperUnlocked(true);
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        game = &GameManager::Instance();
        Tap(menus->worldViewMenu->minigamesBtn.Get());
        Tap(menus->miniGameSelectMenu->cloudJumperBtn.Get());
        ASSERT_EQ(game->CurrentMiniGame(), GameManager::MiniGames::CloudJumper);
        ASSERT_FALSE(game->overWorld->ActiveSelf());
    }

    // The world, its view alone on the stack, no minigame, and the egg counting down again.
    void ExpectWorldWhole() {
        EXPECT_EQ(game->CurrentMiniGame(), std::nullopt);
        EXPECT_TRUE(game->overWorld->ActiveSelf());
        EXPECT_FALSE(game->cloudJumper->Object().ActiveSelf());
        EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
        EXPECT_TRUE(menus->worldViewMenu->IsPanelShowing());
        auto* egg = dynamic_cast<EggCreature*>(game->activeCreatures.at(0).Get());
        ASSERT_NE(egg, nullptr);
        EXPECT_TRUE(egg->IsActiveAndEnabled());
        rt.RunSeconds(egg->timeToHatch + 1.0);
        EXPECT_TRUE(egg->canHatch) << "the egg's countdown did not go on";
    }

    GameManager* game = nullptr;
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
    GetParam().leave(*this);
    ExpectWorldWhole();
}

INSTANTIATE_TEST_SUITE_P(CloudJumper, EveryWayOut,
                         ::testing::Values(Path{"BackKey", [](BackToWorld& _t) { _t.PressBack(); }},
                                           Path{"BackKeyAfterTheAppWentToTheBackgroundAndCameBack",
                                                [](BackToWorld& _t) {
                                                    _t.rt.GetTime().paused = true;
                                                    _t.rt.RunFrames(30);
                                                    _t.rt.GetTime().paused = false;
                                                    _t.rt.RunFrames(2);
                                                    _t.PressBack();
                                                }}),
                         [](const ::testing::TestParamInfo<Path>& _info) { return _info.param.name; });

TEST_F(BackToWorld, TheMainMenusPlayButtonNeverShowsTheWorldViewOverAHiddenWorld) {
    OpenCloudJumper();
    menus->DisplayMainMenu();
    Tap(menus->mainMenu->playBtn.Get());
    ExpectWorldWhole();
}

}  // namespace
}  // namespace herd
