/*
 * Runs the main scene to check its scenery bands in two ways: how far each shifts when the world
 * pans, and whether a band that has already drawn itself still draws correctly once something
 * changes. The second check flattens a band's draw commands into points and colours and compares
 * them with those of a new band given the same settings. Both tests mark the tutorial complete and
 * tap play before they move anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/DrawList.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/ui/MenuMain.h"
#include "game/world/SceneryLayer.h"
#include "game/world/WorldController.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct Scenery : test::MainSceneRun {
    // A missing band fails the test but yields 0, so the caller runs on instead of dereferencing
    // null.
    float ScreenX(const char* _band) {
        hk::GameObject* band = rt.FindObject(_band);
        EXPECT_NE(band, nullptr) << _band;
        return band ? band->WorldMatrix().tx : 0.0f;
    }
};

// Every point and colour a band hands the draw list, in order.
struct Drawing {
    std::vector<hk::Vec2> points;
    std::vector<hk::Color> colors;
    bool operator==(const Drawing&) const = default;
};
// Draws into a list of its own, so two bands can be compared without rendering a frame.
Drawing DrawnBy(SceneryLayer& _band) {
    hk::DrawList list;
    _band.Draw(list);
    Drawing d;
    for (const auto& c : list.Commands()) {
        for (hk::Vec2 p : list.Points(c)) d.points.push_back(p);
        d.colors.insert(d.colors.end(), {c.color, c.color2});
    }
    return d;
}

TEST_F(Scenery, PanningTheWorldMovesTheFarHillsLessThanTheTreesAndTheTreesLessThanTheFlowers) {
    GameData::SetCompleteTutorial(true);
    Open();
    Tap(menus->mainMenu->playBtn.Get());
    const float far = ScreenX("FarScenery"), middle = ScreenX("MiddleScenery"), near = ScreenX("NearScenery");
    WorldController& world = *GameManager::Instance().worldController;
    for (int step = 0; step < 40; ++step) world.MoveWorld(WorldController::Direction::Right);
    rt.RunFrames(1);
    // Start minus end: a pan to the right shifts the bands left, which makes these distances
    // positive.
    const float farMoved = far - ScreenX("FarScenery");
    const float middleMoved = middle - ScreenX("MiddleScenery");
    const float nearMoved = near - ScreenX("NearScenery");
    EXPECT_GT(farMoved, 0.0f);
    EXPECT_LT(farMoved, middleMoved);
    EXPECT_LT(middleMoved, nearMoved);
    // The nearest band keeps full pace with the world: 40 steps of scrollSpeed each.
    EXPECT_FLOAT_EQ(nearMoved, 40.0f * world.scrollSpeed);
    hk::test::HeadlessShot(rt, "scenery_after_pan.png");
}

// A band keeps its drawing from frame to frame; whatever moves or changes it must show as a band drawing
// afresh in its place would draw.
TEST_F(Scenery, AfterTheWorldPansOrABandChangesItDrawsWhatAFreshBandDrawsInItsPlace) {
    struct Case {
        const char* change;
        std::function<void(Scenery&, SceneryLayer&)> make;
    };
    const hk::Vec2 sky = hk::SceneToScreen({-400.0f, 300.0f});
    // The changes add up, since every case works on the same band: the shorter stretch is drawn
    // with the flowers already set.
    const Case cases[] = {
        {"a swipe across the sky",
         [&](Scenery& _s, SceneryLayer&) {
             _s.finger.Drag(sky, sky + hk::Vec2{-300.0f, 0.0f});
         }},
        {"another kind of scenery",
         [](Scenery&, SceneryLayer& _band) { _band.kind = SceneryLayer::Kind::Flowers; }},
        {"a shorter stretch", [](Scenery&, SceneryLayer& _band) { _band.right = _band.left + 500.0f; }},
    };
    GameData::SetCompleteTutorial(true);
    Open();
    Tap(menus->mainMenu->playBtn.Get());
    SceneryLayer& band = *rt.FindObject("MiddleScenery")->GetComponent<SceneryLayer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        rt.RunFrames(1);
        const Drawing before = DrawnBy(band);
        c.make(*this, band);
        rt.RunFrames(1);
        // Sharing the parent and local position puts it exactly where the old band stands.
        auto& fresh = rt.CreateObject("FreshScenery", band.Object().Parent()).AddComponent<SceneryLayer>();
        fresh.Object().SetLocalPosition(band.Object().LocalPosition());
        fresh.kind = band.kind;
        fresh.follow = band.follow;
        fresh.world = band.world;
        fresh.left = band.left;
        fresh.right = band.right;
        const Drawing after = DrawnBy(band);
        // Without a visible change, a stale drawing would pass the next comparison too.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, DrawnBy(fresh));
        rt.Destroy(fresh.Object());
    }
}

}  // namespace
}  // namespace herd
