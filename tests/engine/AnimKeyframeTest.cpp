/*
 * Plays a three-key animation on an object and checks its rotation and scale at chosen moments of
 * game time. Each test starts the state with Play, lets the runtime's clock run and reads the
 * object's transform, which the animator writes.
 */
#include <gtest/gtest.h>

#include "engine/anim/KeyframeAnimator.h"
#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

struct Keyframes : ::testing::Test {
    void SetUp() override {
        // Each key is a time in seconds, a rotation and a scale.
        animator.AddState(
            "wobble",
            {{0.0f, 0.0f, {1.0f, 1.0f}}, {0.5f, 10.0f, {2.0f, 1.0f}}, {1.0f, -10.0f, {1.0f, 1.0f}}});
        rt.RunFrames(1);
    }
    test::TestRuntime rt;
    // The order of these members matters: the object is made by the runtime, and the animator is
    // added to the object.
    GameObject& object = rt.CreateObject("Logo");
    KeyframeAnimator& animator = object.AddComponent<KeyframeAnimator>();
};

TEST_F(Keyframes, EasesBetweenKeysInGameTimeAndHoldsTheLastKey) {
    ASSERT_TRUE(animator.Play("wobble"));
    EXPECT_FLOAT_EQ(object.LocalRotation(), 0.0f);
    rt.RunSeconds(0.25);
    // Halfway in time from 0 to 0.5, so halfway from 0 to 10 and from scale 1 to 2.
    EXPECT_NEAR(object.LocalRotation(), 5.0f, 0.2f);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 0.02f);
    rt.RunSeconds(0.5);
    // At 0.75, midway between 10 and -10.
    EXPECT_NEAR(object.LocalRotation(), 0.0f, 0.5f);
    rt.RunSeconds(1.0);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(object.LocalRotation(), -10.0f);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1.0f);

    // Half speed game time, half the way.
    rt.SetTimeScale(0.5f);
    animator.Play("wobble");
    // 0.5 seconds at half speed is 0.25 of game time, the same point as the first check.
    rt.RunSeconds(0.5);
    EXPECT_NEAR(object.LocalRotation(), 5.0f, 0.2f);
}

TEST_F(Keyframes, PlayingAgainStartsOverAndAnUnknownStateChangesNothing) {
    animator.Play("wobble");
    rt.RunSeconds(0.5);
    animator.Play("wobble");
    // No frame has run since Play, so Play itself must apply the first key.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    EXPECT_FLOAT_EQ(object.LocalRotation(), 0.0f);

    rt.RunSeconds(0.5);
    EXPECT_FALSE(animator.Play("spin"));
    EXPECT_EQ(animator.CurrentState(), "wobble");
    EXPECT_NEAR(animator.StateTime(), 0.5f, 0.02f);
    EXPECT_EQ(rt.GetLog().Lines().back(), std::string(KeyframeAnimator::kUnknownState) + "spin");
}

}  // namespace
}  // namespace hk
