// The pointers a child follows on the real main scene, played with a finger: a finger beside a baby's
// green grow bubble, the tour's finger under the bed's gift box, and an arrow at the screen's edge to the
// swing that the first Cloud Jumper win unlocks out of sight. With HK_SCREENSHOT_DIR set, each is written
// there as a PNG.
#include <gtest/gtest.h>

#include "engine/core/Units.h"
#include "engine/ui/Image.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"
#include "game/ui/GrowHint.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/ui/OffscreenArrow.h"
#include "game/world/InteractableObject.h"
#include "game/world/TapFinger.h"
#include "game/world/TutorialManager.h"
#include "game/world/WorldController.h"
#include "tests/support/CloudJumperRun.h"
#include "tests/support/CreatureScene.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

float ScreenX(const hk::GameObject& _o) { return hk::SceneToScreen(_o.WorldPosition()).x; }

struct TourPointers : test::CreatureScene {
    // The baby of _kind, standing at home, fed twice as the player feeds it: it shows its grow bubble.
    BabyCreature& FeedUntilReadyToGrow(int _kind) {
        auto* baby = Find<BabyCreature>(_kind);
        EXPECT_NE(baby, nullptr);
        DragBottleOnto(*baby);
        EXPECT_TRUE(rt.RunUntil([&] { return baby->stage == BabyCreature::Stages::FeedingTwo; }, 6.0));
        DragBottleOnto(*baby);
        EXPECT_TRUE(rt.RunUntil([&] { return baby->stage == BabyCreature::Stages::Grow; }, 2.0));
        return *baby;
    }
    GrowHint& Hint() const { return *rt.FindObjectOfType<GrowHint>(); }
};

TEST_F(TourPointers, AFingerBesideTheGrowBubbleShowsWhereToTapUntilTheBabyGrows) {
    Save().TourStep(1).Own(0, Creature::Form::Baby, {0.0f, 0.0f});
    Start();
    BabyCreature& baby = FeedUntilReadyToGrow(0);
    rt.RunFrames(1);
    EXPECT_EQ(Hint().Showing(), nullptr) << "a child who taps at once never sees it";

    rt.RunSeconds(GrowHint::kWaitSeconds);
    ASSERT_EQ(Hint().Showing(), &baby);
    EXPECT_TRUE(DrewPicture(TapFinger::kPicture));
    // Beside the bubble, pointing at it: the tip right of the bubble's picture, clear of the baby's body.
    const hk::GameObject& icon = baby.speechBubbleIcon->Object();
    EXPECT_GT(ScreenX(*Hint().finger), ScreenX(icon) + 100.0f);
    EXPECT_NEAR(hk::SceneToScreen(Hint().finger->WorldPosition()).y,
                hk::SceneToScreen(icon.WorldPosition()).y, 1.0f);
    hk::test::HeadlessShot(rt, "grow_bubble_finger.png");

    // Not under a message box laid over the world view; back once it is closed.
    Tap(menus->worldViewMenu->coinsBtn.Get());
    rt.RunFrames(1);
    ASSERT_TRUE(MessageBox::Instance().IsShowingDialog());
    EXPECT_EQ(Hint().Showing(), nullptr);
    Tap(MessageBox::Instance().exitBtn.Get());
    rt.RunSeconds(GrowHint::kWaitSeconds + 0.1);
    EXPECT_EQ(Hint().Showing(), &baby);

    Tap(baby);
    rt.RunFrames(1);
    ASSERT_NE(Find<AdultCreature>(0), nullptr);
    EXPECT_EQ(Hint().Showing(), nullptr);
    EXPECT_FALSE(Hint().finger->ActiveSelf());
}

TEST_F(TourPointers, TheBedsGiftBoxHasTheToursFingerUntilItIsOpened) {
    Save()
        .TourStep(5)
        .Unlocked(test::SavedGame::kBreedingMachine)
        .Unpacked(test::SavedGame::kBreedingMachine)
        .Own(2, Creature::Form::Baby, {0.0f, 0.0f});
    Start();
    Tap(FeedUntilReadyToGrow(2));
    ASSERT_EQ(TutorialManager::Step(), 6);
    rt.RunSeconds(WorldController::kGlideSeconds + 0.1);
    InteractableObject& bed = *game->interactableObjects.at(1);
    ASSERT_TRUE(bed.packed);
    const hk::GameObject& worldFinger = *tutorial->overworldTapFinger;
    EXPECT_TRUE(worldFinger.GetComponent<TapFinger>()->hand->ActiveInHierarchy());
    EXPECT_EQ(worldFinger.WorldPosition(), bed.Object().WorldPosition());
    EXPECT_NEAR(ScreenX(worldFinger), hk::kReferenceWidth * 0.5f, 1.0f);
    hk::test::HeadlessShot(rt, "bed_gift_finger.png");

    finger.Tap(hk::SceneToScreen(bed.giftBox->WorldPosition() + hk::Vec2{0.0f, 100.0f}));
    rt.RunFrames(1);
    EXPECT_FALSE(bed.packed);
    EXPECT_EQ(TutorialManager::Step(), 7);
    EXPECT_FALSE(worldFinger.ActiveSelf());
}

struct UnlockedPlayObjectArrow : test::CloudJumperRun {
    OffscreenArrow& Arrows() const {
        return *menus->worldViewMenu->Object()
                    .FindDescendant(OffscreenArrow::kObjectName)
                    ->GetComponent<OffscreenArrow>();
    }
};

// Level 0's reward is the swing, unlocked left of where the tour's return leaves the view.
TEST_F(UnlockedPlayObjectArrow, PointsAtTheSwingTheFirstWinUnlocksUntilItIsInView) {
    OpenCloudJumper({}, false);
    Climb(cj->levelsData.at(0).layerAmount);
    ASSERT_TRUE(rt.RunUntil([&] { return end->IsPanelShowing(); }, 3.0));
    Tap(end->homeBtn.Get());
    rt.RunSeconds(WorldController::kGlideSeconds + 0.1);
    InteractableObject* swing = nullptr;
    for (const auto& o : game->interactableObjects)
        if (o && o->Object().Name() == "Swing") swing = o.Get();
    ASSERT_NE(swing, nullptr);
    ASSERT_TRUE(swing->Object().ActiveSelf() && swing->packed);
    ASSERT_LT(ScreenX(swing->Object()), 0.0f);

    const OffscreenArrow::Arrow& left = Arrows().arrows[static_cast<size_t>(OffscreenArrow::Side::Left)];
    ASSERT_TRUE(left.button->Object().ActiveInHierarchy());
    EXPECT_EQ(left.target.Get(), &swing->Object());
    EXPECT_EQ(left.creaturePicture->picture, OffscreenArrow::kGiftPicture);
    hk::test::HeadlessShot(rt, "unlocked_swing_arrow.png");

    Tap(left.button.Get());
    rt.RunSeconds(WorldController::kGlideSeconds + 0.1);
    EXPECT_NEAR(ScreenX(swing->Object()), hk::kReferenceWidth * 0.5f, 1.0f);
    EXPECT_FALSE(left.button->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace herd
