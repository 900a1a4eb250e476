#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimator.h"
#include "tests/support/AnimFixtures.h"
#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

TEST(BoneFollower, ARiderUnderTheFollowerMovesAndTurnsWithTheBone) {
    test::TestRuntime rt;
    GameObject& swing = rt.CreateObject("Swing");
    swing.SetLocalPosition({300.0f, -100.0f});
    auto& animator = swing.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(test::TinySkeleton());
    GameObject& seat = rt.CreateObject("Seat", &swing);
    auto& follower = seat.AddComponent<BoneFollower>();
    follower.animator = animator;
    follower.bone = "body";
    GameObject& rider = rt.CreateObject("Rider", &seat);
    rider.SetLocalPosition({0.0f, 20.0f});

    animator.State().SetAnimation(0, "Short", false);  // the body bone turns a quarter over a second
    rt.RunSeconds(0.5);
    follower.Follow();
    EXPECT_NEAR(seat.LocalRotation(), 45.0f, 0.5f);
    EXPECT_NEAR(seat.LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(seat.LocalPosition().y, 50.0f, 1e-3f);
    // The rider, 20 units up the bone, has swung round with it.
    const Vec2 riderAt = rider.WorldPosition();
    EXPECT_NEAR(riderAt.x, 300.0f - 20.0f * std::sin(seat.LocalRotation() * 3.14159265f / 180.0f), 1e-2f);
    EXPECT_NEAR(riderAt.y, -100.0f + 50.0f + 20.0f * std::cos(seat.LocalRotation() * 3.14159265f / 180.0f),
                1e-2f);

    follower.bone = "no such bone";  // an unknown bone leaves the follower where it is
    follower.Follow();
    EXPECT_NEAR(seat.LocalRotation(), 45.0f, 0.5f);
}

}  // namespace
}  // namespace hk
