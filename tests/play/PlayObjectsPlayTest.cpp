// The self-driving play objects on the real main scene: eight adults live twenty minutes with every object
// unpacked while the player drops them onto objects, plays the piano and pulls the slingshot; every object
// is used and nobody is left in an object or off the floor. With HK_SCREENSHOT_DIR set, each object in use
// is written there.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/world/RainbowPiano.h"
#include "game/world/SeatingRide.h"
#include "game/world/Slingshot.h"
#include "game/world/SlingshotCup.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/PlayObjectWorld.h"

namespace herd {
namespace {

struct PlayObjectsPlay : test::PlayObjectWorld {
    static constexpr int kAdults = 8;

    SlingshotCup& Cup() { return *dynamic_cast<Slingshot&>(Object("Slingshot")).cup; }
    RainbowPiano& Piano() { return dynamic_cast<RainbowPiano&>(Object("RainbowPiano")); }
    SeatingRide& Ride(Type _type) { return dynamic_cast<SeatingRide&>(Object(_type)); }
    // A finger pulls the slingshot's cup down and to one side and holds it there.
    void PullCup(float _side) {
        PanTo(XOf(Object("Slingshot")));
        rt.RunFrames(1);
        const hk::Vec2 at = hk::test::ScreenOf(Cup().Object());
        finger.Down(at);
        finger.DragTo(at + hk::Vec2{_side, 120.0f});
    }
    void TapKey(size_t _key) {
        PanTo(XOf(Piano()));
        rt.RunFrames(1);
        finger.Tap(Piano().pianoKeys[_key].keyBtn->Object());
    }
    AdultCreature* Roaming() {
        for (int i = 0; i < kAdults; ++i)
            if (Adult(i).state == State::FreeRoam) return &Adult(i);
        return nullptr;
    }
};

TEST_F(PlayObjectsPlay, EachObjectInUse) {
    OpenWithObjects(kAdults);
    const auto shot = [&](Type _type, const char* _file) {
        PanTo(XOf(Object(_type)));
        rt.RunFrames(1);
        hk::test::HeadlessShot(rt, _file);
    };
    DropOn(Adult(0), Object("BallPool"));
    rt.RunSeconds(1.5);
    shot("BallPool", "ball_pool_in_use.png");
    DropOn(Adult(1), Object("SkippingRope"));
    rt.RunSeconds(0.4);
    shot("SkippingRope", "skipping_rope_in_use.png");
    DropOn(Adult(2), Object("BubbleMachine"));
    ASSERT_TRUE(rt.RunUntil(
        [&] { return Adult(2).Object().Parent() != Object("BubbleMachine").creatureAnchorPoint.Get(); },
        5.0));
    rt.RunSeconds(1.2);
    shot("BubbleMachine", "bubble_machine_in_use.png");
    DropOn(Adult(3), Object("Seesaw"), 120.0f);
    DropOn(Adult(4), Object("Seesaw"), 120.0f);
    rt.RunSeconds(0.5);
    shot("Seesaw", "seesaw_in_use.png");
    for (int i : {5, 6, 7}) DropOn(Adult(i), Object("FerrisWheel"), 120.0f);
    rt.RunSeconds(1.5);
    shot("FerrisWheel", "ferris_wheel_in_use.png");
    ASSERT_TRUE(rt.RunUntil([&] { return Adult(0).state == State::FreeRoam; }, 15.0));
    DropOn(Adult(0), Piano());
    TapKey(4);
    rt.RunSeconds(0.3);
    TapKey(1);
    rt.RunSeconds(0.15);
    shot("RainbowPiano", "rainbow_piano_in_use.png");
    ASSERT_TRUE(rt.RunUntil([&] { return Adult(1).state == State::FreeRoam; }, 15.0));
    DropOn(Adult(1), Object("Slingshot"));
    PullCup(-200.0f);
    hk::test::HeadlessShot(rt, "slingshot_pulled.png");
    finger.Up();
    rt.RunSeconds(0.5);
    hk::test::HeadlessShot(rt, "slingshot_flung.png");
}

TEST_F(PlayObjectsPlay, EightAdultsLiveTwentyMinutesUsingEveryObjectAndNoneIsLeftInOne) {
    OpenWithObjects(kAdults);
    rt.GetRandom().Seed(15);
    const std::vector<Type> rotation = {"BallPool",    "BubbleMachine", "Seesaw",   "RainbowPiano",
                                        "FerrisWheel", "SkippingRope",  "Slingshot"};
    // The longest any one visit or use may hold an adult, the player doing their part: a lone rider is
    // joined at the next turn, a rider in the slingshot is flung, the piano is left alone after a tune.
    // Keyed by what holds the adult: the kind of the object it uses, or the breeding machine.
    const std::map<std::string, double> longest = {
        {"Bed", 110.0},         {"Bath", 12.0},          {"Swing", 14.0},    {"BallCapsule", 12.0},
        {"Treadmill", 16.0},    {"BubbleMachine", 12.0}, {"BallPool", 14.0}, {"RainbowPiano", 20.0},
        {"SkippingRope", 20.0}, {"Slingshot", 25.0},     {"Seesaw", 60.0},   {"FerrisWheel", 90.0},
        {"Breeding", 1.0},
    };
    const auto heldBy = [](const AdultCreature& _a) -> std::string {
        if (_a.playObject) return _a.playObject->Kind().name;
        return _a.state == State::Breeding ? "Breeding" : "";
    };
    std::set<std::string> used;
    const AdultCreature* serenaded = nullptr;
    std::map<int, std::pair<std::string, double>> since;
    constexpr double kTurn = 8.0;
    const int turns = static_cast<int>(20.0 * 60.0 / kTurn);
    size_t next = 0;
    for (int turn = 0; turn < turns; ++turn) {
        // The player's turn: a waiting ride first, else the next object in the rotation.
        std::optional<Type> waiting;
        for (Type ride : {"Seesaw", "FerrisWheel"})
            if (Ride(ride).Riders() > 0 && Ride(ride).FreeSeat()) waiting = ride;
        const Type target = waiting ? *waiting : rotation[next++ % rotation.size()];
        if (Object("Slingshot").collidedObj && Cup().parent &&
            Object("Slingshot").collidedObj->GetComponent<AdultCreature>()->playObject ==
                &Object("Slingshot")) {
            PullCup(turn % 2 ? 180.0f : -180.0f);
            finger.Up();
        } else if (AdultCreature* adult = Roaming()) {
            DropOn(*adult, Object(target), 120.0f);  // over a full ride it falls
        }
        // A short tune for each new pianist.
        if (AdultCreature* pianist =
                Piano().collidedObj ? Piano().collidedObj->GetComponent<AdultCreature>() : nullptr;
            pianist && pianist->playObject == &Piano() && serenaded != pianist) {
            for (size_t key : {0u, 2u, 4u}) TapKey(key);
            serenaded = pianist;
        }

        for (int frame = 0; frame < static_cast<int>(kTurn * 60.0); ++frame) {
            rt.RunFrames(1);
            const double now = rt.GetTime().time;
            for (int i = 0; i < kAdults; ++i) {
                const AdultCreature& a = Adult(i);
                auto& [holder, from] = since[i];
                if (holder != heldBy(a)) holder = heldBy(a), from = now;
                if (const auto bound = longest.find(holder); bound != longest.end()) {
                    used.insert(holder);
                    ASSERT_LE(now - from, bound->second) << "adult " << i << " held by " << holder;
                } else if (a.state == State::FreeRoam || a.state == State::Idle) {
                    const hk::Vec2 at = a.Object().LocalPosition();
                    ASSERT_EQ(a.Object().Parent(), &Floor()) << i;
                    ASSERT_GE(at.x, static_cast<float>(game->xDistanceLeft)) << i;
                    ASSERT_LE(at.x, static_cast<float>(game->xDistanceRight)) << i;
                    ASSERT_GE(at.y, 0.0f) << i;
                    ASSERT_LE(at.y, static_cast<float>(AdultCreature::kTargetMaxY)) << i;
                    ASSERT_TRUE(a.anims->raycastTarget) << i;
                }
            }
        }
    }
    for (Type kind : rotation) EXPECT_TRUE(used.contains(std::string(kind))) << kind;
}

}  // namespace
}  // namespace herd
