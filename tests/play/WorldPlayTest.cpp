// The world on the real main scene: saved play objects come back unpacked or wrapped, a gift box opens at
// a tap, a swipe pans the world, and two adults brought to the breeding machine breed the next egg at the
// breed button. With HK_SCREENSHOT_DIR set, the moments are also written there as PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Units.h"
#include "engine/platform/MemoryAnalyticsClient.h"
#include "engine/ui/Button.h"
#include "game/content/GameScenes.h"
#include "game/content/MainScene.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/creatures/AdultCreature.h"
#include "game/ui/MenuManager.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/WorldController.h"
#include "tests/support/Finger.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

const std::filesystem::path kShippedContent = std::filesystem::path(HK_DATA_DIR) / "content.json";

struct WorldPlay : ::testing::Test {
    // Opens the game on what the store holds (the age asked in an earlier run) and goes from the main menu
    // to the world.
    void Open() {
        Save().AgePicked();
        ASSERT_EQ(GameScenes::Open(rt, kShippedContent), std::nullopt);
        ASSERT_TRUE(rt.RunUntil([&] { return rt.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
        rt.RunFrames(2);
        MenuManager::Instance().DisplayWorldMenu();
        rt.RunFrames(1);
    }
    test::SavedGame Save() { return test::SavedGame(rt.Platform().Store()); }

    InteractableObject& Object(const char* _name) {
        for (const auto& obj : GameManager::Instance().interactableObjects)
            if (obj->Object().Name() == _name) return *obj;
        ADD_FAILURE() << "no play object " << _name;
        return *GameManager::Instance().interactableObjects.front();
    }
    // Pans the view so that a point of the floor is at the screen's centre.
    void LookAt(float _floorX) {
        GameManager::Instance().worldController->world->SetLocalPosition({-_floorX, 0.0f});
        rt.RunFrames(2);
    }
    void Tap(hk::Vec2 _scene) { finger.Tap(hk::SceneToScreen(_scene)); }

    hk::test::TestRuntime rt;
    hk::test::Finger finger{rt};
};

TEST_F(WorldPlay, SavedObjectsComeBackAsTheyWereAndAGiftBoxOpensForGoodAtATap) {
    Save().Unlocked("Bath").Unpacked("Bath").Unlocked("Bed").Unpacked("Bed").Unlocked("Swing");
    Open();
    InteractableObject& bath = Object("Bath");
    InteractableObject& bed = Object("Bed");
    InteractableObject& swing = Object("Swing");
    for (InteractableObject* unpacked : {&bath, &bed}) {
        EXPECT_FALSE(unpacked->packed) << unpacked->Object().Name();
        EXPECT_TRUE(unpacked->interactObj->ActiveInHierarchy());
        EXPECT_FALSE(unpacked->giftBox->ActiveSelf());
    }
    EXPECT_TRUE(swing.packed);
    EXPECT_TRUE(swing.giftBox->ActiveInHierarchy());
    EXPECT_FALSE(Object("Treadmill").Object().ActiveSelf());  // never unlocked

    LookAt((bath.Object().LocalPosition().x + swing.Object().LocalPosition().x) * 0.5f);
    hk::test::HeadlessShot(rt, "world_bath_and_gift_box.png");
    LookAt(bed.Object().LocalPosition().x);
    hk::test::HeadlessShot(rt, "world_bed.png");

    LookAt(swing.Object().LocalPosition().x);
    Tap(swing.giftBox->WorldPosition() + hk::Vec2{0.0f, 100.0f});
    EXPECT_FALSE(swing.packed);
    EXPECT_TRUE(swing.interactObj->ActiveInHierarchy());
    EXPECT_EQ(rt.Platform().Store().GetInt("SwingUnpacked"), 1);
    rt.RunFrames(1);
    hk::test::HeadlessShot(rt, "world_swing_unpacked.png");
}

TEST_F(WorldPlay, TheGrassStaysUnderTheFingerAndAQuickSwipeFlingsOnToAStop) {
    Open();
    WorldController& controller = *GameManager::Instance().worldController;
    hk::GameObject& world = *controller.world;
    const auto x = [&] { return world.LocalPosition().x; };
    const hk::Vec2 sky = hk::SceneToScreen({300.0f, 300.0f});

    // A slow drag: the world is always where the finger took it, the threshold's first pixels included,
    // and a finger held still before it lifts leaves the world there.
    LookAt(0.0f);
    finger.Down(sky);
    for (const float travel : {-40.0f, -130.0f, -300.0f, -250.0f, 120.0f}) {
        finger.MoveTo(sky + hk::Vec2{travel, 0.0f});
        EXPECT_FLOAT_EQ(x(), travel) << "finger moved " << travel;
    }
    rt.RunFrames(10);
    finger.Up();
    rt.RunFrames(60);
    EXPECT_FLOAT_EQ(x(), 120.0f);
    EXPECT_FALSE(controller.Flinging());

    // A quick swipe let go while moving carries the world on, each frame a little less, to a stop.
    LookAt(0.0f);
    finger.Down(sky);
    finger.DragTo(sky - hk::Vec2{400.0f, 0.0f}, 4);
    finger.Up();
    EXPECT_TRUE(controller.Flinging());
    float last = x();
    float lastStep = 1e9f;
    while (controller.Flinging()) {
        rt.RunFrames(1);
        const float step = last - x();
        EXPECT_GT(step, 0.0f);
        EXPECT_LE(step, lastStep);
        lastStep = step;
        last = x();
    }
    EXPECT_LT(x(), -800.0f);

    // Towards an end of the world, neither the finger nor a fling takes the view past it.
    struct Case {
        float start;
        float swipe;
        float limit;
        const char* event;
    };
    const std::vector<Case> cases = {
        {static_cast<float>(controller.leftMax) - 100.0f, 500.0f, static_cast<float>(controller.leftMax),
         "Left_End"},
        {static_cast<float>(controller.rightMax) + 100.0f, -500.0f, static_cast<float>(controller.rightMax),
         "Right_End"},
    };
    for (const Case& c : cases) {
        LookAt(-c.start);
        finger.Down(sky);
        finger.DragTo(sky + hk::Vec2{c.swipe * 0.5f, 0.0f}, 2);
        EXPECT_FLOAT_EQ(x(), c.limit);
        finger.DragTo(sky + hk::Vec2{c.swipe * 0.2f, 0.0f}, 2);  // back a little, off the end
        EXPECT_FLOAT_EQ(x(), c.limit - c.swipe * 0.3f);
        finger.DragTo(sky + hk::Vec2{c.swipe, 0.0f}, 2);
        finger.Up();
        rt.RunSeconds(2.0);
        EXPECT_FLOAT_EQ(x(), c.limit);
        EXPECT_FALSE(controller.Flinging());
        const auto& events = static_cast<hk::MemoryAnalyticsClient&>(rt.Platform().Analytics()).events;
        EXPECT_NE(
            std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.name == c.event; }),
            events.end())
            << c.event;
    }
}

TEST_F(WorldPlay, TheExpectedPairBroughtToTheMachineBreedsTheNextEggAtTheBreedButton) {
    Save()
        .Unlocked(test::SavedGame::kBreedingMachine)
        .TourStep(5)  // the tour has reached the machine
        .Own(0, Creature::Form::Adult, {1700.0f, 0.0f})
        .Own(1, Creature::Form::Adult, {2250.0f, 0.0f});
    Open();
    GameManager& game = GameManager::Instance();
    BreedingMachine& machine = *game.breedingMachine;
    ASSERT_TRUE(machine.packed);
    LookAt(machine.Object().LocalPosition().x);
    Tap(machine.giftBox->WorldPosition() + hk::Vec2{0.0f, 100.0f});
    ASSERT_FALSE(machine.packed);
    EXPECT_TRUE(machine.hint.hintObj->ActiveInHierarchy());  // a new player is shown the first pair
    rt.RunFrames(1);
    hk::test::HeadlessShot(rt, "machine_hint.png");

    // A finger carries each adult onto the machine and lets go there.
    const hk::Vec2 seat = hk::SceneToScreen(machine.Object().WorldPosition() + hk::Vec2{0.0f, 100.0f});
    for (size_t i = 0; i < 2; ++i) {
        auto& adult = dynamic_cast<AdultCreature&>(*game.activeCreatures.at(i));
        finger.Down(hk::test::ScreenAbove(adult.Object(), {0.0f, 80.0f}));
        finger.DragTo(seat);
        rt.RunFrames(1);
        finger.Up();
        ASSERT_EQ(adult.state, Creature::State::Breeding) << i;
    }
    EXPECT_TRUE(machine.canBreed);
    EXPECT_FALSE(machine.hint.hintObj->ActiveSelf());
    rt.RunSeconds(0.4);
    hk::test::HeadlessShot(rt, "machine_correct.png");

    Tap(machine.breedButton->Object().WorldPosition());
    EXPECT_FALSE(machine.canBreed);
    EXPECT_EQ(rt.Platform().Store().GetInt("BreedingPairNo"), 1);
    ASSERT_EQ(game.activeCreatures.size(), 3u);
    EXPECT_EQ(game.activeCreatures[2]->ID, 2);
    EXPECT_EQ(game.activeCreatures[2]->form, Creature::Form::Egg);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(game.activeCreatures[i]->Object().Parent(), game.floor.Get());
        EXPECT_EQ(game.activeCreatures[i]->state, Creature::State::FreeRoam);
    }
    rt.RunFrames(2);
    hk::test::HeadlessShot(rt, "machine_after_breeding.png");
}

// Each of the five objects the adults use themselves seats one adult on its anchor, plays its use, and
// is free again once the use ends.
TEST_F(WorldPlay, EachPlayObjectSeatsOneAdultAtATimeAndIsFreeAgainAfterTheUse) {
    using Type = std::string_view;  // a play-object kind's name
    using AdultAnim = AdultCreature::AnimationStates;
    struct Use {
        const char* object;
        Type type;
        const char* objectAnimation;  // none: the bed rests while its sleeper sleeps
        const char* adultAnimation;
        const char* releaseAnimation;
    };
    const Use uses[] = {
        {"Bed", "Bed", nullptr, AdultAnim::Sleep, "Bounce"},
        {"Bath", "Bath", "bath", AdultAnim::Happy, "idle"},
        {"Swing", "Swing", "Swing", AdultAnim::Happy, "Swing"},
        {"BallCapsule", "BallCapsule", "start", AdultAnim::Jump, "end"},
        {"Treadmill", "Treadmill", "LV1", AdultAnim::Walk, "idle"},
    };
    for (size_t i = 0; i < std::size(uses); ++i) {
        Save()
            .Unlocked(uses[i].object)
            .Unpacked(uses[i].object)
            .Own(static_cast<int>(i), Creature::Form::Adult);
    }
    Save().TourStep(7);
    Open();
    GameManager& game = GameManager::Instance();
    ASSERT_EQ(game.activeCreatures.size(), std::size(uses));
    for (size_t i = 0; i < std::size(uses); ++i) {
        const Use& use = uses[i];
        SCOPED_TRACE(use.object);
        InteractableObject& obj = Object(use.object);
        ASSERT_EQ(use.type, obj.Kind().name);
        ASSERT_TRUE(obj.Accepts());
        ASSERT_TRUE(obj.anims);
        auto& adult = dynamic_cast<AdultCreature&>(*game.activeCreatures[i]);
        obj.Occupy(adult.Object());
        EXPECT_FALSE(obj.Accepts());
        adult.Object().SetParent(obj.creatureAnchorPoint.Get(), false);
        adult.Object().SetLocalPosition({0.0f, 0.0f});
        if (use.objectAnimation)
            obj.SetAnimationState(use.objectAnimation, true, 1.0f);
        else
            obj.PlayEmptyAnimation(0.0f);
        adult.SetAnimationState(use.adultAnimation, true, 1.0f);
    }
    rt.RunSeconds(0.7);
    for (const Use& use : uses) {
        InteractableObject& obj = Object(use.object);
        LookAt(obj.Object().LocalPosition().x);
        hk::test::HeadlessShot(rt, (std::string("use_") + use.object + ".png").c_str());
    }
    // The ball capsule has opened and its balls bounce round the jumper.
    EXPECT_EQ(Object("BallCapsule").anims->State().Current(0)->AnimationName(), "idle");
    for (const Use& use : uses) {
        InteractableObject& obj = Object(use.object);
        obj.FinishUse(use.releaseAnimation, true, 1.0f);
        EXPECT_TRUE(obj.Accepts()) << use.object;
        EXPECT_EQ(obj.anims->State().Current(0)->AnimationName(), use.releaseAnimation) << use.object;
    }
}

}  // namespace
}  // namespace herd
