// The phone's back key on the real main scene: it goes home from the world and stops at the main menu,
// which keeps working.
#include <gtest/gtest.h>

#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct BackKeyPlay : test::MainSceneRun {};

TEST_F(BackKeyPlay, BackFromTheWorldGoesHomeAndTheMainMenuStaysForPlayAgain) {
    GameData::SetCompleteTutorial(true);
    Open();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Tap(menus->mainMenu->playBtn.Get());
        ASSERT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
        PressBack();
        EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
        PressBack();
        PressBack();
        EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->mainMenu.Get()});
        EXPECT_TRUE(menus->mainMenu->playBtn->Object().ActiveInHierarchy());
        EXPECT_FALSE(menus->worldViewMenu->mainMenuBtn->Object().ActiveInHierarchy());
    }
}

}  // namespace
}  // namespace herd
