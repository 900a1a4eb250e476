// The world's shipped skeletons: every file loads, has what the game plays on it, and its loops and
// hand-overs join up without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonLibrary.h"
#include "game/world/FerrisWheel.h"
#include "game/world/Seesaw.h"
#include "tests/support/PlayWorld.h"
#include "tests/support/TempFolder.h"

namespace herd {
namespace {

using MachineAnim = BreedingMachine::AnimationStates;

// What one skeleton file must offer. An empty list means the file only has to load.
struct Shipped {
    const char* file;
    std::vector<std::string> animations;  // what the game plays on it, each looping
};

// The list is built on first use and shared by the tests. Each animation named here is also
// checked as a loop, so a one-shot such as the capsule's "start" or "end" must not be added; those
// have their own test.
const std::vector<Shipped>& ShippedSkeletons() {
    static const std::vector<Shipped> all = {
        {"gift_box", {"Idle"}},
        {"bed", {"Bounce"}},
        {"bath", {"idle", "bath"}},
        {"bath_front", {"idle"}},
        {"swing", {"Swing"}},
        {"ball_capsule", {"idle"}},
        {"treadmill", {"idle", "LV1", "LV2", "LV3", "LV4", "LV5", "LV6"}},
        {"breeding_machine", {MachineAnim::Idle, MachineAnim::Correct, MachineAnim::Wrong}},
        {"ball_pool", {}},
        {"ball_pool_front", {}},
        {"bubble_machine", {"idle"}},
        {"bubble", {}},
        {"rainbow_piano",
         {"speakers_lights", "blue_on", "purple_on", "pink_on", "red_on", "orange_on", "yellow_on",
          "green_on"}},
        {"seesaw", {Seesaw::kRide}},
        {"skipping_rope", {}},
        {"ferris_wheel", {FerrisWheel::kIdle}},
        {"slingshot", {}},
        {"slingshot_cup", {}},
    };
    return all;
}

// Every bone's place and every slot's colour and visibility, after posing.
struct Pose {
    // Both lists keep the skeleton's own order, so an index here also finds the name in the
    // skeleton data.
    std::vector<hk::Affine> bones;
    std::vector<hk::Skeleton::Slot> slots;
};

// Poses a new skeleton on each call, so nothing carries over from an earlier pose. A null
// animation gives the setup pose; a name that is given must exist in the data.
Pose PoseAt(const WorldLooks::Data& _data, const char* _animation, float _time) {
    hk::Skeleton skeleton(_data);
    // The setup pose comes first so that whatever the animation doesn't move has its resting
    // value.
    skeleton.SetToSetupPose();
    if (_animation) _data->FindAnimation(_animation)->Apply(skeleton, _time);
    // World transforms follow from the posed bones, so they are worked out after the animation is
    // applied and before they are copied.
    skeleton.UpdateWorldTransforms();
    Pose pose;
    for (const auto& b : skeleton.Bones()) pose.bones.push_back(b.world);
    pose.slots = skeleton.Slots();
    return pose;
}

// The names of the slots and bones that differ between two poses.
std::vector<std::string> Differences(const hk::SkeletonData& _data, const Pose& _a, const Pose& _b) {
    // One tolerance serves all six numbers of a bone's transform. A bone 0.04 to the side passes,
    // and one 0.06 to the side is reported.
    constexpr float kTolerance = 0.05f;
    std::vector<std::string> out;
    // Both poses must come from the skeleton data passed in, as the first pose's length is used to
    // index the second pose and the names.
    for (size_t i = 0; i < _a.bones.size(); ++i) {
        const hk::Affine& p = _a.bones[i];
        const hk::Affine& q = _b.bones[i];
        const float worst = std::max({std::abs(p.a - q.a), std::abs(p.b - q.b), std::abs(p.c - q.c),
                                      std::abs(p.d - q.d), std::abs(p.tx - q.tx), std::abs(p.ty - q.ty)});
        if (worst > kTolerance) out.push_back("bone " + _data.bones[i].name);
    }
    for (size_t i = 0; i < _a.slots.size(); ++i) {
        const hk::Color p = _a.slots[i].tint, q = _b.slots[i].tint;
        // A slot that can't be seen in either pose is skipped, whatever its colour, and it doesn't
        // matter if one pose switches it off while the other fades it out. A slot seen in just one
        // of them is still compared.
        const bool hidden = (!_a.slots[i].visible || p.a < 0.01f) && (!_b.slots[i].visible || q.a < 0.01f);
        if (hidden) continue;
        const float worst =
            std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        // Colours may differ by 0.01, but being switched on or off has to match exactly.
        if (worst > 0.01f || _a.slots[i].visible != _b.slots[i].visible)
            out.push_back("slot " + _data.slots[i].name);
    }
    return out;
}

TEST(WorldLooks, EverySkeletonLoadsWithTheAnimationsTheGamePlays) {
    for (const Shipped& s : ShippedSkeletons()) {
        // Each file gets a library of its own, so no row can lean on what an earlier one loaded.
        hk::SkeletonLibrary library(GameScenes::kSkeletonFolder);
        const auto& loaded = library.Load(s.file);
        ASSERT_TRUE(loaded) << loaded.error;
        for (const std::string& name : s.animations)
            EXPECT_NE(loaded.data->FindAnimation(name), nullptr) << s.file << ": " << name;
    }
    const auto& looks = test::ShippedWorldLooks();
    ASSERT_TRUE(looks);
    // The capsule's one-shots are looked up here because the shared list holds only loops.
    EXPECT_NE(looks->Look("ball_capsule")->FindAnimation("start"), nullptr);
    EXPECT_NE(looks->Look("ball_capsule")->FindAnimation("end"), nullptr);
}

TEST(WorldLooks, AMissingOrBrokenFileIsRefusedByName) {
    // Works on a copy of the shipped folder, so a file can be removed and spoiled without touching
    // the real ones. All the other files stay good, which leaves the swing as the only reason to
    // refuse.
    hk::test::TempFolder folder;
    for (const auto& file : std::filesystem::directory_iterator(GameScenes::kSkeletonFolder))
        std::filesystem::copy_file(file.path(), folder.Path() / file.path().filename());
    std::filesystem::remove(folder.Path() / "swing.json");
    WorldLooks::Result missing = WorldLooks::Load(folder.Path());
    EXPECT_FALSE(missing.looks);
    EXPECT_NE(missing.error.find((folder.Path() / "swing.json").string()), std::string::npos)
        << missing.error;

    // This is well-formed JSON with no bones in it, so the refusal has to come from the content
    // and not from parsing. The unnamed stream closes at the end of the statement, so the file is
    // complete before it is loaded.
    std::ofstream(folder.Path() / "swing.json") << R"({"name": "swing", "bones": []})";
    WorldLooks::Result broken = WorldLooks::Load(folder.Path());
    EXPECT_FALSE(broken.looks);
    EXPECT_NE(broken.error.find("swing.json"), std::string::npos) << broken.error;
}

TEST(WorldLooks, EveryLoopEndsWhereItBegins) {
    hk::SkeletonLibrary library(GameScenes::kSkeletonFolder);
    for (const Shipped& s : ShippedSkeletons()) {
        const WorldLooks::Data data = library.Load(s.file).data;
        ASSERT_TRUE(data) << s.file;
        for (const std::string& name : s.animations) {
            const hk::Animation& animation = *data->FindAnimation(name);
            // Compares the first moment with the last one, since playback goes from the last
            // straight back to the first. Any bone or slot named in the result would be seen to
            // jump there.
            std::vector<std::string> jumps = Differences(*data, PoseAt(data, name.c_str(), 0.0f),
                                                         PoseAt(data, name.c_str(), animation.duration));
            // A belt moves on by one stripe a cycle (each stripe ends where the next one began, see below)
            // and its rollers by a quarter turn, which looks the same for their cross of spokes.
            if (std::string(s.file) == "treadmill" && name != "idle")
                std::erase_if(jumps, [](const std::string& _j) {
                    return _j.find("stripe") != std::string::npos || _j.find("roller") != std::string::npos;
                });
            EXPECT_TRUE(jumps.empty()) << s.file << " " << name << ": " << ::testing::PrintToString(jumps);
        }
    }
}

TEST(WorldLooks, TheBeltsStripesMoveOnByExactlyOneStripe) {
    const WorldLooks::Data treadmill = test::ShippedWorldLooks()->Look("treadmill");
    // The stripes are taken to follow one another in the bone list, so stripe i is found at this
    // index plus i.
    const int first = treadmill->FindBone("stripe0");
    for (const char* level : {"LV1", "LV4", "LV6"}) {
        const float end = treadmill->FindAnimation(level)->duration;
        const Pose start = PoseAt(treadmill, level, 0.0f), finish = PoseAt(treadmill, level, end);
        // Stripe 3, for example, must end where stripe 2 began. Stripe 0 has none before it, so
        // the count begins at 1. Only the sideways position is compared.
        for (int i = 1; i < 10; ++i)
            EXPECT_NEAR(finish.bones[static_cast<size_t>(first + i)].tx,
                        start.bones[static_cast<size_t>(first + i - 1)].tx, 0.05f)
                << level << " stripe " << i;
    }
}

TEST(WorldLooks, OneShotsHandOverWithoutAJump) {
    const WorldLooks::Data capsule = test::ShippedWorldLooks()->Look("ball_capsule");
    const float opened = capsule->FindAnimation("start")->duration;
    const float closed = capsule->FindAnimation("end")->duration;
    // Follows the capsule through its whole round: the end of "start" meets "idle", "idle" meets
    // "end", and the end of "end" meets the setup pose. Checking "idle" at 0 also covers leaving
    // at the end of a cycle, as the loop test shows the two poses to be the same.
    EXPECT_TRUE(Differences(*capsule, PoseAt(capsule, "start", opened), PoseAt(capsule, "idle", 0)).empty());
    EXPECT_TRUE(Differences(*capsule, PoseAt(capsule, "idle", 0), PoseAt(capsule, "end", 0)).empty());
    EXPECT_TRUE(Differences(*capsule, PoseAt(capsule, "end", closed), PoseAt(capsule, nullptr, 0)).empty());
    // A swing let go stands still at the start of its swing, which is the swing at rest.
    const WorldLooks::Data swing = test::ShippedWorldLooks()->Look("swing");
    EXPECT_TRUE(Differences(*swing, PoseAt(swing, "Swing", 0), PoseAt(swing, nullptr, 0)).empty());
}

}  // namespace
}  // namespace herd
