#include <gtest/gtest.h>

#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/ui/MenuMain.h"
#include "game/world/WorldController.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct Scenery : test::MainSceneRun {
    float ScreenX(const char* _band) {
        hk::GameObject* band = rt.FindObject(_band);
        EXPECT_NE(band, nullptr) << _band;
        return band ? band->WorldMatrix().tx : 0.0f;
    }
};

TEST_F(Scenery, PanningTheWorldMovesTheFarHillsLessThanTheTreesAndTheTreesLessThanTheFlowers) {
    GameData::SetCompleteTutorial(true);
    Open();
    Tap(menus->mainMenu->playBtn.Get());
    const float far = ScreenX("FarScenery"), middle = ScreenX("MiddleScenery"), near = ScreenX("NearScenery");
    WorldController& world = *GameManager::Instance().worldController;
    for (int step = 0; step < 40; ++step) world.MoveWorld(WorldController::Direction::Right);
    rt.RunFrames(1);
    const float farMoved = far - ScreenX("FarScenery");
    const float middleMoved = middle - ScreenX("MiddleScenery");
    const float nearMoved = near - ScreenX("NearScenery");
    EXPECT_GT(farMoved, 0.0f);
    EXPECT_LT(farMoved, middleMoved);
    EXPECT_LT(middleMoved, nearMoved);
    EXPECT_FLOAT_EQ(nearMoved, 40.0f * world.scrollSpeed);
    hk::test::HeadlessShot(rt, "scenery_after_pan.png");
}

}  // namespace
}  // namespace herd
