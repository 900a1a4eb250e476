// The tour's breeding step on the real main scene, played with a finger: creature 1 grows up and the view
// glides to the wrapped breeding machine with a finger on its gift box; once it is open, arrows at the
// screen's edges point at the two parents wherever they wandered, each seat shows the parent carried into
// it, and the hint keeps only the parents still to come. With HK_SCREENSHOT_DIR set, the finger, the
// arrows and a seated parent are written there as PNGs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Units.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/BreedingPictures.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/OffscreenArrow.h"
#include "game/world/BreedingMachine.h"
#include "game/world/TapFinger.h"
#include "game/world/WorldController.h"
#include "tests/support/CreatureScene.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

using Side = OffscreenArrow::Side;

// The tour's pair: kind 0, grown long ago far to the right, and kind 1, a baby about to grow up to the
// left of home, two screens from the machine.
constexpr float kFirstParentX = 5000.0f;
constexpr float kSecondParentX = -500.0f;

struct BreedingGuidance : test::CreatureScene {
    void SetUp() override {
        Save()
            .TourStep(4)
            .Unlocked("Bath")
            .Unpacked("Bath")
            .Own(0, Creature::Form::Adult, {kFirstParentX, 0.0f})
            .Own(1, Creature::Form::Baby, {kSecondParentX, 0.0f});
        Start();
        machine = game->breedingMachine.Get();
        world = game->worldController.Get();
        hk::GameObject* holder = menus->worldViewMenu->Object().FindDescendant(OffscreenArrow::kObjectName);
        ASSERT_NE(holder, nullptr);
        arrows = holder->GetComponent<OffscreenArrow>();
        ASSERT_NE(arrows, nullptr);
    }
    // The baby is fed twice, naps between, and is tapped to grow up.
    void GrowTheSecondParent() {
        auto* baby = Find<BabyCreature>(1);
        ASSERT_NE(baby, nullptr);
        DragBottleOnto(*baby);
        ASSERT_TRUE(rt.RunUntil([&] { return baby->stage == BabyCreature::Stages::FeedingTwo; }, 6.0));
        DragBottleOnto(*baby);
        ASSERT_TRUE(rt.RunUntil([&] { return baby->stage == BabyCreature::Stages::Grow; }, 2.0));
        Tap(*baby);
        ASSERT_NE(Find<AdultCreature>(1), nullptr);
    }
    float ViewX() const { return world->Object().LocalPosition().x; }
    float MachineViewX() const { return world->CentredOn(machine->Object().WorldPosition().x); }
    bool HandShown() const {
        return tutorial->overworldTapFinger->GetComponent<TapFinger>()->hand->ActiveInHierarchy();
    }
    const OffscreenArrow::Arrow& ArrowAt(Side _side) const {
        return arrows->arrows[static_cast<size_t>(_side)];
    }
    // What the arrow on that side points at, or nothing while it is hidden.
    const hk::GameObject* PointedAt(Side _side) const {
        const OffscreenArrow::Arrow& arrow = ArrowAt(_side);
        return arrow.button->Object().ActiveInHierarchy() ? arrow.target.Get() : nullptr;
    }
    static float ScreenX(const hk::GameObject& _o) { return hk::SceneToScreen(_o.WorldPosition()).x; }
    // Picks the adult up and holds it against the screen's edge on the machine's side until the machine is
    // in the middle of the screen, then lets it go over the machine's free seat.
    void CarryIntoTheMachine(AdultCreature& _adult) {
        const hk::Vec2 body = hk::test::ScreenAbove(_adult.Object(), {0.0f, 80.0f});
        const bool right = ScreenX(machine->Object()) > body.x;
        finger.Down(body);
        finger.DragTo({right ? hk::kReferenceWidth - 40.0f : 40.0f, body.y}, 12);
        for (int frame = 0; frame < 600 && std::abs(ScreenX(machine->Object()) - 960.0f) > 300.0f; ++frame)
            finger.MoveTo(finger.Position());
        finger.DragTo(hk::test::ScreenAbove(*machine->FreeSlot()->location, {0.0f, 80.0f}), 12);
        rt.RunFrames(1);
        finger.Up();
        rt.RunFrames(1);
    }
    bool SeatShows(const BreedingMachine::CollidedCreature& _seat, int _kind) const {
        return _seat.picture->Object().ActiveInHierarchy() &&
               _seat.picture->picture == BreedingPictures::AdultPortrait(_kind);
    }

    BreedingMachine* machine = nullptr;
    WorldController* world = nullptr;
    OffscreenArrow* arrows = nullptr;
};

TEST_F(BreedingGuidance, TheViewGlidesToTheWrappedMachineAndAFingerRestsOnItsGiftBox) {
    ASSERT_NO_FATAL_FAILURE(GrowTheSecondParent());
    ASSERT_EQ(TutorialManager::Step(), TutorialManager::kPairStep);
    ASSERT_TRUE(machine->packed);

    // A glide over half a second, a little nearer every frame, not a jump.
    std::vector<float> path{ViewX()};
    while (path.size() < 60 && path.back() != MachineViewX()) {
        rt.RunFrames(1);
        path.push_back(ViewX());
    }
    EXPECT_EQ(path.back(), MachineViewX());
    EXPECT_GE(path.size(), static_cast<size_t>(WorldController::kGlideSeconds * 60.0 - 2.0)) << "it jumped";
    for (size_t i = 1; i < path.size(); ++i) EXPECT_LT(path[i], path[i - 1]) << "frame " << i;

    // The finger hangs under the gift box, on screen, and bobs there.
    rt.RunFrames(1);
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(DrewPicture(TapFinger::kPicture));
    EXPECT_EQ(tutorial->overworldTapFinger->WorldPosition(), machine->Object().WorldPosition());
    EXPECT_NEAR(ScreenX(*tutorial->overworldTapFinger), hk::kReferenceWidth * 0.5f, 1.0f);
    hk::test::HeadlessShot(rt, "breeding_machine_finger.png");

    // Tied to the world view like the tour's other fingers: not over the shop laid on it.
    Tap(menus->worldViewMenu->creatureCollectionBtn.Get());
    rt.RunFrames(1);
    EXPECT_FALSE(HandShown());
    Tap(menus->creatureCollectionMenu->backBtn.Get());
    rt.RunFrames(1);
    EXPECT_TRUE(HandShown());

    // Opened, the box's finger goes and the hint asks for both parents.
    finger.Tap(hk::SceneToScreen(machine->giftBox->WorldPosition() + hk::Vec2{0.0f, 100.0f}));
    rt.RunFrames(1);
    ASSERT_FALSE(machine->packed);
    EXPECT_FALSE(tutorial->overworldTapFinger->ActiveSelf());
    EXPECT_TRUE(machine->hint.hintObj->ActiveInHierarchy());
    EXPECT_TRUE(machine->hint.breeder1->Object().ActiveInHierarchy());
    EXPECT_TRUE(machine->hint.breeder2->Object().ActiveInHierarchy());
}

TEST_F(BreedingGuidance, ArrowsLeadToBothParentsAndEachSeatShowsWhoSitsInIt) {
    ASSERT_NO_FATAL_FAILURE(GrowTheSecondParent());
    rt.RunSeconds(WorldController::kGlideSeconds + 0.1);
    // Nothing to bring while the machine is still wrapped.
    EXPECT_EQ(PointedAt(Side::Left), nullptr);
    EXPECT_EQ(PointedAt(Side::Right), nullptr);
    finger.Tap(hk::SceneToScreen(machine->giftBox->WorldPosition() + hk::Vec2{0.0f, 100.0f}));
    rt.RunFrames(1);
    ASSERT_FALSE(machine->packed);

    AdultCreature& first = *Find<AdultCreature>(0);
    AdultCreature& second = *Find<AdultCreature>(1);
    EXPECT_EQ(PointedAt(Side::Right), &first.Object());
    EXPECT_EQ(PointedAt(Side::Left), &second.Object());
    EXPECT_EQ(ArrowAt(Side::Left).creaturePicture->picture,
              CreatureTilePictures::kAdultPrefix + second.skinName);
    hk::test::HeadlessShot(rt, "breeding_parent_arrows.png");

    // The left arrow's tap brings the second parent into view; its arrow goes while it is in sight, and
    // carried into the machine it shows in its seat and leaves the hint.
    Tap(ArrowAt(Side::Left).button.Get());
    rt.RunSeconds(WorldController::kGlideSeconds + 0.1);
    EXPECT_NEAR(ScreenX(second.Object()), hk::kReferenceWidth * 0.5f, 60.0f);
    EXPECT_EQ(PointedAt(Side::Left), nullptr);
    CarryIntoTheMachine(second);
    ASSERT_EQ(second.state, Creature::State::Breeding);
    EXPECT_TRUE(SeatShows(machine->creature1, 1));
    EXPECT_FALSE(machine->creature2.picture->Object().ActiveInHierarchy());
    EXPECT_TRUE(machine->hint.breeder1->Object().ActiveInHierarchy()) << "kind 0 is still to come";
    EXPECT_FALSE(machine->hint.breeder2->Object().ActiveInHierarchy()) << "kind 1 is seated";
    // The parent left to bring stands alone before the "=": no "+", no gap where the seated one was.
    EXPECT_FALSE(machine->hint.plus->ActiveInHierarchy());
    EXPECT_EQ(hk::RectTransform::On(machine->hint.breeder1->Object()).AnchoredPosition(),
              hk::RectTransform::On(machine->hint.breeder2->Object()).AnchoredPosition());
    rt.RunFrames(1);
    hk::test::HeadlessShot(rt, "breeding_seated_parent.png");
    // The seated parent is not pointed at any more; the other one still is.
    EXPECT_EQ(PointedAt(Side::Left), nullptr);
    EXPECT_EQ(PointedAt(Side::Right), &first.Object());

    Tap(ArrowAt(Side::Right).button.Get());
    rt.RunSeconds(WorldController::kGlideSeconds + 0.1);
    CarryIntoTheMachine(first);
    ASSERT_TRUE(machine->canBreed);
    EXPECT_TRUE(SeatShows(machine->creature1, 1));
    EXPECT_TRUE(SeatShows(machine->creature2, 0));
    EXPECT_EQ(PointedAt(Side::Left), nullptr);
    EXPECT_EQ(PointedAt(Side::Right), nullptr);

    // Bred, both go back to the ground, the seats are empty and the tour's pair is asked for no more.
    Tap(machine->breedButton.Get());
    rt.RunFrames(2);
    ASSERT_NE(Find<Creature>(2), nullptr);
    EXPECT_FALSE(machine->creature1.picture->Object().ActiveInHierarchy());
    EXPECT_FALSE(machine->creature2.picture->Object().ActiveInHierarchy());
    EXPECT_TRUE(tutorial->ParentsToBring().empty());
}

// Reopened at the pair step, the game shows the wrapped machine again with its finger as Play opens the
// world; an opened machine has no finger.
struct ReopenedAtThePairStep : test::CreatureScene {};

TEST_F(ReopenedAtThePairStep, TheWrappedMachineIsShownAgainWithItsFinger) {
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        Reset();
        Save().TourStep(TutorialManager::kPairStep).Unlocked(test::SavedGame::kBreedingMachine);
        if (opened) Save().Unpacked(test::SavedGame::kBreedingMachine);
        Save().Own(0, Creature::Form::Adult, {kFirstParentX, 0.0f}).Own(1, Creature::Form::Adult);
        Start();
        rt.RunSeconds(WorldController::kGlideSeconds + 0.1);
        const BreedingMachine& machine = *game->breedingMachine;
        const TapFinger& finger = *tutorial->overworldTapFinger->GetComponent<TapFinger>();
        EXPECT_EQ(finger.hand->ActiveInHierarchy(), !opened);
        if (opened) continue;
        EXPECT_NEAR(hk::SceneToScreen(machine.Object().WorldPosition()).x, hk::kReferenceWidth * 0.5f, 1.0f);
        EXPECT_EQ(finger.Object().WorldPosition(), machine.Object().WorldPosition());
    }
}

}  // namespace
}  // namespace herd
