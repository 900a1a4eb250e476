// The skeletons the game ships: every file loads, has what the game plays and looks right in every pose.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonLibrary.h"

namespace hk {
namespace {

// A row's file is passed straight to the library's Load, and its animation names must match the
// file to the letter: the egg has EggToBaby while the hatching effect has Eggtobaby.
struct Shipped {
    const char* file;
    std::vector<std::string> animations;  // what the game plays on it
    bool creature;                        // wears the creature skins and has an idle to start with
};

// The load and pose tests walk this table, so a skeleton added here is covered by both; the
// hatching and jump tests name their files themselves.
const std::vector<Shipped>& ShippedSkeletons() {
    static const std::vector<Shipped> all = {
        {"egg", {"EggDance1", "EggJump1", "EggJump2", "EggToBaby"}, true},
        {"hatch_effect", {"Eggtobaby"}, false},
        {"baby", {"BabyHungry", "Napping"}, true},
        {"adult",
         {"Carry", "DanceAnimation1", "DanceAnimation2", "DanceAnimation3", "DanceAnimation4",
          "DanceAnimation5", "DanceAnimation6", "DanceAnimation7", "Feeding Animation", "Happy",
          "JumpingAnimation", "RandomAnimation1", "RandomAnimation3", "SleepAnimation", "Walk"},
         true},
    };
    return all;
}

// Played once to their end, so their last frame need not match their first.
const std::set<std::string> kOneShots = {"EggJump2", "EggToBaby", "Eggtobaby", "Carry"};

// Built on first use and kept for the whole run, so the tests share one library. HK_DATA_DIR has
// to be a string literal, since it is joined to the folder name at compile time.
SkeletonLibrary& Library() {
    static SkeletonLibrary library(HK_DATA_DIR "/skeletons");
    return library;
}

// Poses the skeleton as the animation has it at _time seconds and returns what it draws. The entry
// does not loop, so a time equal to the duration holds the last frame; a looping one would wrap to
// 0 and the check that loops join up would compare the first frame with itself. The name must
// exist in the data, because SetAnimation returns null for an unknown one.
DrawList Drawn(Skeleton& _skeleton, AnimationState& _state, const std::string& _animation, float _time) {
    auto entry = _state.SetAnimation(0, _animation, false);
    entry->SetTrackTime(_time);
    // The same skeleton is posed again and again, so it goes back to its setup pose first;
    // otherwise whatever this animation leaves alone would keep the values of the last one.
    _skeleton.SetToSetupPose();
    _state.Apply(_skeleton);
    _skeleton.UpdateWorldTransforms();
    DrawList list;
    _skeleton.Draw(list, {});
    return list;
}

TEST(AnimShipped, EverySkeletonLoadsWithTheAnimationsAndSkinsTheGameNames) {
    for (const Shipped& s : ShippedSkeletons()) {
        const auto& loaded = Library().Load(s.file);
        // Stops the test here, since the data is dereferenced on the next line.
        ASSERT_TRUE(loaded) << loaded.error;
        const SkeletonData& data = *loaded.data;
        for (const std::string& name : s.animations)
            EXPECT_NE(data.FindAnimation(name), nullptr) << s.file << ": " << name;
        if (!s.creature) continue;
        EXPECT_NE(data.FindAnimation(data.defaultAnimation), nullptr)
            << s.file << " has no idle to start with";
        // Equal colors collapse in a set, so ten skins give ten entries only if no two share a
        // body color. Alpha is left out of the comparison.
        std::set<std::vector<float>> bodies;
        for (int i = 1; i <= 10; ++i) {
            const SkinData* skin = data.FindSkin("C" + std::to_string(i));
            ASSERT_NE(skin, nullptr) << s.file << ": C" << i;
            const Color body = skin->roleColors[static_cast<size_t>(data.FindColorRole("body"))];
            bodies.insert({body.r, body.g, body.b});
        }
        EXPECT_EQ(bodies.size(), 10u) << s.file << ": every skin has a coat of its own";
    }
}

// Goes through every animation in the data, not just those the table lists.
TEST(AnimShipped, EveryPoseStaysInItsBoxAndLoopsJoinUpSmoothly) {
    // Skeleton units: the creatures stand on y = 0 and are shown at about 0.15 canvas units per unit.
    const Rect box{-1400.0f, -100.0f, 2800.0f, 2300.0f};
    for (const Shipped& s : ShippedSkeletons()) {
        auto data = Library().Load(s.file).data;
        ASSERT_TRUE(data);
        Skeleton skeleton(data);
        AnimationState state;
        state.SetData(data);
        for (const auto& [name, animation] : data->animations) {
            // Nine moments, both ends included: an animation of 2 s is looked at every 0.25 s from
            // 0 to 2.
            for (int step = 0; step <= 8; ++step) {
                const DrawList list =
                    Drawn(skeleton, state, name, animation.duration * static_cast<float>(step) / 8.0f);
                for (const auto& c : list.Commands())
                    for (Vec2 p : list.Points(c))
                        ASSERT_TRUE(box.Contains(p))
                            << s.file << " " << name << " at step " << step << ": " << p.x << ", " << p.y;
            }
            if (kOneShots.count(name)) continue;
            const DrawList first = Drawn(skeleton, state, name, 0.0f);
            const DrawList last = Drawn(skeleton, state, name, animation.duration);
            // Shapes are compared by their place in the list, so the counts must agree before the
            // loop below indexes both.
            ASSERT_EQ(first.Size(), last.Size()) << s.file << " " << name << " shows other shapes at its end";
            for (size_t i = 0; i < first.Size(); ++i) {
                const auto a = first.Points(first.Commands()[i]);
                const auto b = last.Points(last.Commands()[i]);
                // At the scale given above, one skeleton unit is about 0.15 canvas units on
                // screen.
                for (size_t p = 0; p < a.size(); ++p)
                    ASSERT_LT(Vec2::Distance(a[p], b[p]), 1.0f)
                        << s.file << " " << name << " jumps where it loops";
                ASSERT_EQ(first.Commands()[i].color, last.Commands()[i].color) << s.file << " " << name;
            }
        }
    }
}

TEST(AnimShipped, TheHatchingEffectIsUnseenBeforeAndAfterItPlays) {
    auto data = Library().Load("hatch_effect").data;
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    DrawList setup;
    // Drawn before any animation has touched the skeleton, so this is the bare setup pose.
    skeleton.Draw(setup, {});
    EXPECT_EQ(setup.Size(), 0u);
    AnimationState state;
    state.SetData(data);
    EXPECT_GT(Drawn(skeleton, state, "Eggtobaby", 1.3f).Size(), 0u);
    EXPECT_EQ(Drawn(skeleton, state, "Eggtobaby", data->FindAnimation("Eggtobaby")->duration).Size(), 0u);
    // The egg itself has faded away by the end of its hatching, when the baby takes its place.
    auto egg = Library().Load("egg").data;
    // The egg needs its own skeleton and state: a state leaves a skeleton of other data unposed.
    Skeleton eggSkeleton(egg);
    AnimationState eggState;
    eggState.SetData(egg);
    EXPECT_EQ(Drawn(eggSkeleton, eggState, "EggToBaby", egg->FindAnimation("EggToBaby")->duration).Size(),
              0u);
}

TEST(AnimShipped, TheJumpCanBeCutFromItsFirstLandingToItsLast) {
    // The cloud game skips from 1.1 s to 2.9 s of the jump: both moments must show the same pose.
    auto data = Library().Load("adult").data;
    ASSERT_TRUE(data);
    // Past its end a non-looping entry holds its last frame, so with a shorter jump the second
    // pose would be the end and not a landing.
    ASSERT_GT(data->FindAnimation("JumpingAnimation")->duration, 2.9f);
    Skeleton skeleton(data);
    AnimationState state;
    state.SetData(data);
    // Each call returns a list of its own, so this one outlives the next pose of the same
    // skeleton.
    const DrawList landing = Drawn(skeleton, state, "JumpingAnimation", 1.1f);
    const DrawList resumed = Drawn(skeleton, state, "JumpingAnimation", 2.9f);
    ASSERT_EQ(landing.Size(), resumed.Size());
    for (size_t i = 0; i < landing.Size(); ++i) {
        const auto a = landing.Points(landing.Commands()[i]);
        const auto b = resumed.Points(resumed.Commands()[i]);
        for (size_t p = 0; p < a.size(); ++p) ASSERT_LT(Vec2::Distance(a[p], b[p]), 1.0f);
    }
}

}  // namespace
}  // namespace hk
