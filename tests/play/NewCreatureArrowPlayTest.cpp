// New creatures off screen on the real main scene: an egg bred at the machine or bought in the shop while
// the view is elsewhere gets an arrow at that edge of the screen, a tap on the arrow glides the world to
// it and the arrow goes once the egg is in view. The tour's own moves of the view glide too, and a swipe
// on the way takes the view over. With HK_SCREENSHOT_DIR set, the arrow is written there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Units.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/EggCreature.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/OffscreenArrow.h"
#include "game/world/BreedingMachine.h"
#include "game/world/TutorialManager.h"
#include "game/world/WorldController.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

using Side = OffscreenArrow::Side;

// A creature the shop sells once the tour is over, and the tour's own.
constexpr int kSaleEgg = 5;
constexpr int kTourEgg = 1;

struct NewCreatureArrow : test::MainSceneRun {
    void OpenWorld() {
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        hk::GameObject* holder = menus->worldViewMenu->Object().FindDescendant(OffscreenArrow::kObjectName);
        ASSERT_NE(holder, nullptr);
        arrows = holder->GetComponent<OffscreenArrow>();
        ASSERT_NE(arrows, nullptr);
        game = &GameManager::Instance();
        world = game->worldController.Get();
    }
    const OffscreenArrow::Arrow& ArrowAt(Side _side) const {
        return arrows->arrows[static_cast<size_t>(_side)];
    }
    bool Showing(Side _side) const { return ArrowAt(_side).button->Object().ActiveInHierarchy(); }
    // How far the arrow's face is nudged from its resting place (negative: leftwards).
    float FaceOffset(Side _side) const {
        return hk::RectTransform::On(*ArrowAt(_side).face).AnchoredPosition().x;
    }
    float ViewX() const { return world->Object().LocalPosition().x; }
    // Puts the view where the player left it, with a floor point at the screen's middle.
    void LookAt(float _floorX) {
        world->Object().SetLocalPosition({-_floorX, 0.0f});
        rt.RunFrames(1);
    }
    static float ScreenX(const Creature& _creature) {
        return hk::SceneToScreen(_creature.Object().WorldPosition()).x;
    }
    void BuyFromTheShop(int _id) {
        Tap(menus->worldViewMenu->creatureCollectionBtn.Get());
        MenuCreatureCollectionPopup& shop = *menus->creatureCollectionMenu;
        ASSERT_TRUE(shop.IsPanelShowing());
        Tap(shop.creaturePurchaseBtns[static_cast<size_t>(_id)].creaturePurchaseBtn.Get());
        ASSERT_EQ(game->activeCreatures.back()->ID, _id);
    }

    OffscreenArrow* arrows = nullptr;
    GameManager* game = nullptr;
    WorldController* world = nullptr;
};

TEST_F(NewCreatureArrow, ABredEggOffScreenHasAnArrowWhoseTapGlidesTheWorldToIt) {
    Save()
        .TutorialDone()
        .TourStep(7)
        .Unlocked(test::SavedGame::kBreedingMachine)
        .Unpacked(test::SavedGame::kBreedingMachine)
        .Own(0, Creature::Form::Adult, {1700.0f, 0.0f})
        .Own(1, Creature::Form::Adult, {2250.0f, 0.0f});
    OpenWorld();
    // The adults the game opened with are off screen, but they are not new.
    rt.RunFrames(2);
    EXPECT_FALSE(Showing(Side::Left));
    EXPECT_FALSE(Showing(Side::Right));

    BreedingMachine& machine = *game->breedingMachine;
    LookAt(machine.Object().LocalPosition().x);
    const hk::Vec2 seat = hk::SceneToScreen(machine.Object().WorldPosition() + hk::Vec2{0.0f, 100.0f});
    for (size_t i = 0; i < 2; ++i) {
        auto& adult = dynamic_cast<AdultCreature&>(*game->activeCreatures.at(i));
        finger.Down(hk::test::ScreenAbove(adult.Object(), {0.0f, 80.0f}));
        finger.DragTo(seat);
        rt.RunFrames(1);
        finger.Up();
        ASSERT_EQ(adult.state, Creature::State::Breeding) << i;
    }
    Tap(machine.breedButton.Get());
    rt.RunFrames(1);
    const Creature& egg = *game->activeCreatures.back();
    ASSERT_EQ(egg.form, Creature::Form::Egg);
    ASSERT_LT(ScreenX(egg), 0.0f) << "the egg is placed left of the machine, out of sight";

    ASSERT_TRUE(Showing(Side::Left));
    EXPECT_FALSE(Showing(Side::Right));
    EXPECT_EQ(ArrowAt(Side::Left).target.Get(), &egg.Object());
    EXPECT_EQ(ArrowAt(Side::Left).creaturePicture->picture, CreatureTilePictures::kEggPrefix + egg.skinName);
    hk::test::HeadlessShot(rt, "offscreen_egg_arrow.png");

    // While it shows, it nudges towards its edge and back.
    float outmost = 0.0f, inmost = -arrows->nudgeDistance;
    for (int i = 0; i < 60; ++i) {
        rt.RunFrames(1);
        outmost = std::min(outmost, FaceOffset(Side::Left));
        inmost = std::max(inmost, FaceOffset(Side::Left));
    }
    EXPECT_NEAR(outmost, -arrows->nudgeDistance, 0.5f);
    EXPECT_NEAR(inmost, 0.0f, 0.5f);

    // A tap on the arrow glides the world: on its way after a frame, the egg in the middle half a second on.
    const float before = ViewX();
    Tap(ArrowAt(Side::Left).button.Get());
    EXPECT_GT(ViewX(), before);
    EXPECT_LT(ScreenX(egg), 0.0f);
    rt.RunSeconds(WorldController::kGlideSeconds);
    EXPECT_NEAR(ScreenX(egg), hk::kReferenceWidth * 0.5f, 1.0f);
    EXPECT_FALSE(Showing(Side::Left));
    EXPECT_FALSE(Showing(Side::Right));
}

// The baby that hatches while the player swipes away from the egg is new too: it is pointed at with its
// grown-up picture until it is in view. Near the world's end the view cannot bring it to the middle; as
// near as the view comes is in view.
struct HatchedBaby {
    const char* name;
    float eggX;     // on the floor
    float seenAtX;  // on screen, after the arrow's glide
};
struct HatchedBabyArrow : NewCreatureArrow, ::testing::WithParamInterface<HatchedBaby> {};

TEST_P(HatchedBabyArrow, IsPointedAtUntilTheArrowBringsItIntoView) {
    const HatchedBaby c = GetParam();
    Save().TutorialDone().TourStep(7).Own(0, Creature::Form::Egg, {c.eggX, 0.0f});
    OpenWorld();
    world->Object().SetLocalPosition({std::min(-c.eggX, static_cast<float>(world->leftMax)), 0.0f});
    auto* egg = dynamic_cast<EggCreature*>(game->activeCreatures.at(0).Get());
    ASSERT_NE(egg, nullptr);
    ASSERT_TRUE(rt.RunUntil([&] { return egg->canHatch; }, egg->timeToHatch + 1.0));
    for (int i = 0; i < egg->timesToTap; ++i) finger.Tap(hk::test::ScreenAbove(egg->Object(), {0.0f, 60.0f}));
    // A long swipe to the left: the world follows the finger, so the egg slides off the left edge.
    const hk::Vec2 sky{1700.0f, 250.0f};
    finger.Down(sky);
    finger.DragTo(sky - hk::Vec2{1400.0f, 0.0f}, 40);
    finger.Up();
    ASSERT_TRUE(rt.RunUntil([&] { return game->activeCreatures.at(0)->form == Creature::Form::Baby; }, 5.0));
    rt.RunFrames(1);
    const Creature& baby = *game->activeCreatures.at(0);
    ASSERT_LT(ScreenX(baby), 0.0f);
    ASSERT_TRUE(Showing(Side::Left));
    EXPECT_EQ(ArrowAt(Side::Left).target.Get(), &baby.Object());
    EXPECT_EQ(ArrowAt(Side::Left).creaturePicture->picture,
              CreatureTilePictures::kAdultPrefix + baby.skinName);

    Tap(ArrowAt(Side::Left).button.Get());
    rt.RunSeconds(WorldController::kGlideSeconds);
    EXPECT_NEAR(ScreenX(baby), c.seenAtX, 1.0f);
    EXPECT_FALSE(Showing(Side::Left));
}

// The world's left end: the view stops with the floor's x -6197 in the middle.
INSTANTIATE_TEST_SUITE_P(NewCreatureArrow, HatchedBabyArrow,
                         ::testing::Values(HatchedBaby{"InTheMiddle", 0.0f, 960.0f},
                                           HatchedBaby{"AtTheWorldsEnd", -6990.0f,
                                                       960.0f - (6990.0f - 6197.0f)}),
                         [](const auto& _case) { return std::string(_case.param.name); });

// Bought with the view far from where eggs are laid, the egg is pointed at from the side it lies on, but
// only once the shop is closed and the world is in view again.
struct ShopEgg {
    const char* name;
    float lookingAt;  // the floor x at the screen's middle as the egg is bought
    Side side;
};
struct ShopEggArrow : NewCreatureArrow, ::testing::WithParamInterface<ShopEgg> {};

TEST_P(ShopEggArrow, IsPointedAtFromItsSideOnceTheShopCloses) {
    const ShopEgg c = GetParam();
    Save().TutorialDone().TourStep(7).Coins(1000).Own(0, Creature::Form::Adult, {0.0f, 0.0f});
    OpenWorld();
    LookAt(c.lookingAt);
    BuyFromTheShop(kSaleEgg);
    rt.RunFrames(1);
    EXPECT_FALSE(Showing(c.side)) << "drawn over the open shop";

    Tap(menus->creatureCollectionMenu->backBtn.Get());
    rt.RunFrames(1);
    const Creature& egg = *game->activeCreatures.back();
    ASSERT_TRUE(Showing(c.side));
    EXPECT_EQ(ArrowAt(c.side).target.Get(), &egg.Object());
    EXPECT_FALSE(Showing(c.side == Side::Left ? Side::Right : Side::Left));

    Tap(ArrowAt(c.side).button.Get());
    rt.RunSeconds(WorldController::kGlideSeconds);
    EXPECT_NEAR(ScreenX(egg), hk::kReferenceWidth * 0.5f, 1.0f);
    EXPECT_FALSE(Showing(c.side));
}

INSTANTIATE_TEST_SUITE_P(NewCreatureArrow, ShopEggArrow,
                         ::testing::Values(ShopEgg{"ToTheRight", -4000.0f, Side::Right},
                                           ShopEgg{"ToTheLeft", 5000.0f, Side::Left}),
                         [](const auto& _case) { return std::string(_case.param.name); });

// Buying the tour's egg sends the view home from the bath, where the tour showed it before.
struct TourGlide : NewCreatureArrow {
    void BuyTheToursEggAtTheBath() {
        Save().TourStep(3).Coins(15).Own(0, Creature::Form::Adult, {300.0f, 0.0f});
        OpenWorld();
        world->Object().SetLocalPosition({TutorialManager::kBathViewX, 0.0f});
        BuyFromTheShop(kTourEgg);
        ASSERT_EQ(TutorialManager::Step(), 4);
    }
};

// It glides there over half a second, every frame a little nearer, rather than jumping.
TEST_F(TourGlide, TheViewGlidesHomeOverHalfASecond) {
    BuyTheToursEggAtTheBath();
    std::vector<float> path{TutorialManager::kBathViewX, ViewX()};
    while (path.size() < 60 && path.back() != TutorialManager::kHomeViewX) {
        rt.RunFrames(1);
        path.push_back(ViewX());
    }
    EXPECT_EQ(path.back(), TutorialManager::kHomeViewX);
    const double frames = WorldController::kGlideSeconds * 60.0;
    EXPECT_GE(path.size(), static_cast<size_t>(frames - 1.0)) << "it jumped";
    EXPECT_LE(path.size(), static_cast<size_t>(frames + 3.0));
    for (size_t i = 1; i < path.size(); ++i) EXPECT_LT(path[i], path[i - 1]) << "frame " << i;
}

// A swipe on the way stops the glide: the finger has the view from then on.
TEST_F(TourGlide, ASwipeOnTheWayTakesTheViewOver) {
    BuyTheToursEggAtTheBath();
    rt.RunFrames(5);
    const hk::Vec2 sky{960.0f, 250.0f};
    finger.Down(sky);
    finger.DragTo(sky - hk::Vec2{200.0f, 0.0f}, 4);
    rt.RunFrames(8);  // the finger rests before it lifts, so the view does not fling on
    finger.Up();
    const float swiped = ViewX();
    EXPECT_GT(swiped, TutorialManager::kBathViewX * 0.5f);
    rt.RunSeconds(WorldController::kGlideSeconds);
    EXPECT_EQ(ViewX(), swiped);
}

}  // namespace
}  // namespace herd
