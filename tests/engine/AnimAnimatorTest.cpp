#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Units.h"
#include "engine/ui/PointerEvents.h"
#include "tests/support/AnimFixtures.h"
#include "tests/support/Finger.h"
#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

struct Animator : ::testing::Test {
    test::TestRuntime rt;
    SkeletonAnimator* anims = nullptr;

    void Show(std::shared_ptr<const SkeletonData> _data, Vec2 _at = {}, Vec2 _scale = {1.0f, 1.0f}) {
        auto& o = rt.CreateObject("creature");
        o.SetLocalPosition(_at);
        o.SetLocalScale(_scale);
        anims = &o.AddComponent<SkeletonAnimator>();
        anims->SetSkeletonData(std::move(_data));
    }
    // The box round everything drawn this frame, in screen space.
    Rect DrawnBox() const {
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        const DrawList& list = rt.GetDrawList();
        for (const auto& c : list.Commands())
            for (Vec2 p : list.Points(c)) {
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
        return {left, top, right - left, bottom - top};
    }
};

TEST_F(Animator, PlaysTheDefaultAnimationAndAdvancesByScaledTimeTimesItsTimeScale) {
    Show(test::TinySkeleton());
    ASSERT_TRUE(anims->State().Current(0));
    EXPECT_EQ(anims->State().Current(0)->AnimationName(), "Idle");

    auto entry = anims->State().SetAnimation(0, "Long", true);
    anims->SetTimeScale(2.0f);
    rt.RunSeconds(0.5);
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-3f);
    rt.SetTimeScale(0.5f);  // the game's clock slows it too
    rt.RunSeconds(0.5);
    EXPECT_NEAR(entry->TrackTime(), 1.5f, 1e-3f);
    anims->SetTimeScale(0.0f);  // held on its frame
    rt.RunSeconds(1.0);
    EXPECT_NEAR(entry->TrackTime(), 1.5f, 1e-3f);
}

TEST_F(Animator, DrawsThroughTheObjectsTransformInScreenSpaceAndSkinsByName) {
    Show(test::TinySkeleton(), {100.0f, -50.0f}, {2.0f, 2.0f});
    rt.RunFrames(1);
    // The body is an ellipse 40 x 30 round (0, 50) in skeleton space; the hat is on top of it.
    const Rect box = DrawnBox();
    const Vec2 centre = SceneToScreen({100.0f, -50.0f + 2.0f * 50.0f});
    EXPECT_NEAR(box.x, centre.x - 80.0f, 0.5f);
    EXPECT_NEAR(box.x + box.w, centre.x + 80.0f, 0.5f);
    EXPECT_NEAR(box.y + box.h, centre.y + 60.0f, 0.5f);
    EXPECT_NEAR(box.y, centre.y - 2.0f * 60.0f, 0.5f);  // the hat's tip
    EXPECT_EQ(rt.GetDrawList().Commands()[0].color, Color::Rgb(255, 136, 0));

    EXPECT_TRUE(anims->SetSkin("C1"));
    EXPECT_FALSE(anims->SetSkin("C11"));
    EXPECT_TRUE(rt.GetLog().Contains("Unknown skin: C11 in skeleton tiny"));
    EXPECT_EQ(anims->SkinName(), "C1");
    anims->color = {1.0f, 1.0f, 1.0f, 0.5f};  // the graphic's colour tints the whole creature
    rt.RunFrames(1);
    EXPECT_EQ(rt.GetDrawList().Commands()[0].color, (Color{0.0f, 0.0f, 1.0f, 0.5f}));
    EXPECT_TRUE(anims->SetSkin(""));  // back to the skeleton's own colours
    rt.RunFrames(1);
    EXPECT_EQ(rt.GetDrawList().Commands()[0].color, Color::Rgb(255, 136, 0) * anims->color);
}

TEST_F(Animator, TouchesLandOnVisibleShapesAndNotAtAllWithRaycastTargetOff) {
    Show(test::TinySkeleton(), {0.0f, 0.0f});
    const Vec2 body = SceneToScreen({0.0f, 50.0f});
    const Vec2 hatTip = SceneToScreen({0.0f, 107.0f});
    const Vec2 beside = SceneToScreen({45.0f, 85.0f});  // above the body, beside the hat
    EXPECT_TRUE(anims->HitTest(body));
    EXPECT_TRUE(anims->HitTest(hatTip));
    EXPECT_FALSE(anims->HitTest(beside));
    anims->State().SetAnimation(0, "Blink", true);  // hides the hat for its first quarter second
    EXPECT_FALSE(anims->HitTest(hatTip));

    // Through the pointer router, as the creatures are tapped.
    struct Taps : Component, IPointerClickHandler {
        int count = 0;
        void OnPointerClick(const PointerEventData&) override { ++count; }
    };
    auto& taps = anims->Object().AddComponent<Taps>();
    test::Finger finger(rt);
    finger.Tap(body);
    finger.Tap(beside);
    EXPECT_EQ(taps.count, 1);
    anims->raycastTarget = false;
    finger.Tap(body);
    EXPECT_EQ(taps.count, 1);
}

TEST_F(Animator, APosedAdultFitsASensibleBoxOnTheScreen) {
    SkeletonLibrary library(HK_DATA_DIR "/skeletons");
    const auto& adult = library.Load("adult");
    ASSERT_TRUE(adult) << adult.error;
    // Standing on the middle of the screen at the size the game shows adults.
    Show(adult.data, {0.0f, 0.0f}, {0.15f, 0.15f});
    anims->SetSkin("C3");
    anims->State().SetAnimation(0, "Walk", true);
    rt.RunSeconds(0.3);
    const Rect box = DrawnBox();
    const Vec2 feet = SceneToScreen({0.0f, 0.0f});
    EXPECT_GT(box.h, 150.0f);  // big enough for a child's finger
    EXPECT_LT(box.h, 320.0f);
    EXPECT_GT(box.w, 150.0f);
    EXPECT_LT(box.w, 320.0f);
    EXPECT_NEAR(box.y + box.h, feet.y, 10.0f);  // standing on the ground
    EXPECT_TRUE(box.Contains({feet.x, feet.y - 80.0f}));
    EXPECT_TRUE(anims->HitTest({feet.x, feet.y - 80.0f}));

    // Facing the other way mirrors it about its feet.
    anims->Object().SetLocalScale({-0.15f, 0.15f});
    rt.RunFrames(1);
    const Rect mirrored = DrawnBox();
    EXPECT_NEAR(mirrored.x + mirrored.w - feet.x, feet.x - box.x, 25.0f);
}

TEST_F(Animator, OutOfSightIsNotDrawnButAPartlyVisibleOneIs) {
    SkeletonLibrary library(HK_DATA_DIR "/skeletons");
    const auto& adult = library.Load("adult");
    ASSERT_TRUE(adult) << adult.error;
    const float leftEdge = -kReferenceWidth * 0.5f;
    struct Case {
        float x;
        Vec2 screen;
        bool drawn;
    };
    const Vec2 reference{1920.0f, 1080.0f}, wide{4000.0f, 1080.0f};
    // Standing 60 units beyond the left edge its front half still shows; 1000 beyond, nothing does, unless
    // the screen is wider than the reference and shows 1040 more units on each side.
    for (Case c : {Case{leftEdge - 60.0f, reference, true}, Case{leftEdge - 1000.0f, reference, false},
                   Case{leftEdge - 1000.0f, wide, true}, Case{leftEdge - 3000.0f, wide, false},
                   Case{0.0f, reference, true}}) {
        rt.Clear();
        rt.Platform().Device().screenSize = c.screen;
        Show(adult.data, {c.x, 0.0f}, {0.15f, 0.15f});
        rt.RunFrames(1);
        EXPECT_EQ(rt.GetDrawList().Size() > 0, c.drawn) << c.x << " on a screen " << c.screen.x << " wide";
        // Touches are geometry: wherever it stands, its body is where a touch finds it.
        EXPECT_TRUE(anims->HitTest(SceneToScreen({c.x, 80.0f})));
    }
}

// A pose keeps from one frame to the next only what the tracks write again: what an animation moved goes
// back to where it was set up once it no longer plays.
TEST_F(Animator, WhatAnAnimationMovedGoesBackOnceItNoLongerPlays) {
    Show(test::TinySkeleton());
    const Skeleton& skeleton = *anims->GetSkeleton();
    const Skeleton::Bone setup = skeleton.Bones()[1];
    using Play = std::function<void(AnimationState&)>;
    struct Case {
        const char* what;
        Play before, after;
    };
    const Play turning = [](AnimationState& _s) { _s.SetAnimation(0, "Short", true)->SetTrackTime(0.5f); };
    const Case cases[] = {
        {"another on its track", turning, [](AnimationState& _s) { _s.SetAnimation(0, "Long", true); }},
        {"its track emptied", turning, [](AnimationState& _s) { _s.SetEmptyAnimation(0, 0.0f); }},
        {"the track above emptied",
         [](AnimationState& _s) { _s.SetAnimation(1, "Long", true)->SetTrackTime(1.0f); },
         [](AnimationState& _s) { _s.SetEmptyAnimation(1, 0.0f); }},
    };
    for (const Case& c : cases) {
        anims->State().ClearTracks();
        anims->State().SetAnimation(0, "Idle", true);
        c.before(anims->State());
        anims->Pose();
        const Skeleton::Bone moved = skeleton.Bones()[1];
        ASSERT_TRUE(moved.rotation != setup.rotation || moved.position != setup.position) << c.what;
        c.after(anims->State());
        anims->State().Update(0.0f);
        anims->Pose();
        EXPECT_EQ(skeleton.Bones()[1].rotation, setup.rotation) << c.what;
        EXPECT_EQ(skeleton.Bones()[1].position, setup.position) << c.what;
    }
}

TEST(AnimatorReach, NoShippedAnimationTakesAShapeBeyondTheMarginOfItsRestingReach) {
    SkeletonLibrary library(HK_DATA_DIR "/skeletons");
    for (const char* name : {"egg", "baby", "adult", "hatch_effect"}) {
        const auto& loaded = library.Load(name);
        ASSERT_TRUE(loaded) << loaded.error;
        Skeleton skeleton(loaded.data);
        const float allowed = skeleton.Reach() * SkeletonAnimator::kReachMargin;
        for (const auto& [animationName, animation] : loaded.data->animations) {
            AnimationState state;
            state.SetData(loaded.data);
            state.SetAnimation(0, animationName, true);
            for (int step = 0; step < 120; ++step) {
                state.Update(1.0f / 30.0f);
                skeleton.SetToSetupPose();
                state.Apply(skeleton);
                skeleton.UpdateWorldTransforms();
                ASSERT_LE(skeleton.Reach(), allowed) << name << " " << animationName << " at step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace hk
