// The rides with seats of their own (seesaw, ferris wheel) on the real main scene: adults carried on by a
// finger fill the seats in order, a full ride takes nobody, and the ride puts everyone back on the floor.
// Also what happens to an adult seated where no object runs its visit.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/world/FerrisWheel.h"
#include "game/world/Seesaw.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/PlayObjectWorld.h"

namespace herd {
namespace {

struct Rides : test::PlayObjectWorld {
    SeatingRide& Ride(Type _type) { return *dynamic_cast<SeatingRide*>(&Object(_type)); }
};

TEST_F(Rides, SeatsFillInOrderFacingEachOtherAndAnAdultLetGoOverAFullRideFalls) {
    struct Case {
        Type type;
        std::vector<hk::Vec2> facings;  // seat by seat
        const char* firstSeated;        // what the ride plays once seat 1 is taken ("" for nothing new)
        const char* full;               // what it plays once every seat is taken
    };
    using Facing = AdultCreature::SkeletonDirection;
    const std::vector<Case> cases = {
        {"Seesaw", {Facing::left, Facing::right}, Seesaw::kStart, Seesaw::kRide},
        {"FerrisWheel", {Facing::left, Facing::right, Facing::right}, FerrisWheel::kIdle, FerrisWheel::kTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Reset();
        const int seats = static_cast<int>(c.facings.size());
        OpenWithObjects(seats + 1);
        SeatingRide& ride = Ride(c.type);
        for (int i = 0; i < seats; ++i) {
            AdultCreature& rider = Adult(i);
            DropOn(rider, ride, 120.0f);
            SCOPED_TRACE(i);
            EXPECT_EQ(rider.Object().Parent(), ride.seats[static_cast<size_t>(i)].anchor.Get());
            EXPECT_EQ(rider.anims->Object().LocalScale(), c.facings[static_cast<size_t>(i)]);
            EXPECT_EQ(rider.Object().LocalPosition(), hk::Vec2{});
            // Riders waiting for company can be lifted off; a full ride keeps them on.
            for (int r = 0; r <= i; ++r) EXPECT_EQ(Adult(r).anims->raycastTarget, i + 1 < seats) << r;
            EXPECT_EQ(Playing(rider.anims.Get()), AdultCreature::AnimationStates::Happy);
            if (i == 0) {
                EXPECT_EQ(ride.collidedObj.Get(), &rider.Object());
                EXPECT_EQ(Playing(ride.anims.Get()), c.firstSeated);
            }
            EXPECT_EQ(ride.creaturesCollided, i + 1);
        }
        const State riding = State::Playing;
        for (int i = 0; i < seats; ++i) EXPECT_EQ(Adult(i).playObject.Get(), &ride);
        EXPECT_EQ(Playing(ride.anims.Get()), c.full);

        // One more: no seat, so it falls where it was let go, and the ride goes on.
        AdultCreature& extra = Adult(seats);
        DropOn(extra, ride, 120.0f);
        EXPECT_EQ(extra.state, State::Falling);
        EXPECT_EQ(ride.creaturesCollided, seats);
        EXPECT_EQ(ride.Riders(), seats);
        ASSERT_TRUE(rt.RunUntil([&] { return extra.state != State::Falling; }, 5.0));
        ExpectBackOnTheFloor(extra);

        ASSERT_TRUE(rt.RunUntil([&] { return Adult(0).state != riding; }, 15.0));
        for (int i = 0; i < seats; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Adult(i).state, State::FreeRoam);
            ExpectBackOnTheFloor(Adult(i));
        }
        EXPECT_EQ(ride.Riders(), 0);
        EXPECT_EQ(ride.creaturesCollided, 0);
        EXPECT_FALSE(ride.collidedObj);
        if (c.type == "FerrisWheel") {
            EXPECT_EQ(Playing(ride.anims.Get()), FerrisWheel::kIdle);
        }
    }
}

TEST_F(Rides, TheSeesawRocksForItsTimeOnlyOnceBothAreSeatedAndAgainAfterTheWorldWasHidden) {
    OpenWithObjects(2);
    SeatingRide& seesaw = Ride("Seesaw");
    DropOn(Adult(0), seesaw, 120.0f);
    rt.RunSeconds(seesaw.interactionTime * 0.5);
    EXPECT_EQ(Adult(0).state, State::Playing);  // a lone rider waits a while for company
    EXPECT_EQ(Playing(seesaw.anims.Get()), Seesaw::kStart);
    DropOn(Adult(1), seesaw, 120.0f);
    rt.RunSeconds(seesaw.interactionTime * 0.5);
    // A minigame hides the world half-way through the ride; back in the world the ride goes on.
    PlayAMinigame(20.0);
    EXPECT_EQ(Adult(1).state, State::Playing);
    ASSERT_TRUE(rt.RunUntil([&] { return Adult(1).state == State::FreeRoam; }, seesaw.interactionTime + 1.0));
    ExpectBackOnTheFloor(Adult(0));
    ExpectBackOnTheFloor(Adult(1));
}

// A lone rider on the seesaw is shown wanting a friend: a bubble over the empty seat, gone once a second
// rider sits down, and gone with the lone rider if it gets off.
TEST_F(Rides, ALoneRiderOnTheSeesawShowsABubbleWithAFriendOverTheEmptySeat) {
    OpenWithObjects(2);
    Seesaw& seesaw = *dynamic_cast<Seesaw*>(&Ride("Seesaw"));
    PanTo(XOf(seesaw));
    rt.RunFrames(2);
    const hk::GameObject& wish = *seesaw.friendWish;
    EXPECT_FALSE(wish.ActiveInHierarchy());
    DropOn(Adult(0), seesaw, 120.0f);
    rt.RunFrames(2);
    ASSERT_TRUE(wish.ActiveInHierarchy());
    // Over the left end, the seat that waits, not over the rider on the right.
    const hk::Vec2 emptySeat = seesaw.seats[1].anchor->WorldPosition();
    EXPECT_NEAR(wish.WorldPosition().x, emptySeat.x, 1.0f);
    EXPECT_GT(wish.WorldPosition().y, emptySeat.y);
    EXPECT_LT(wish.WorldPosition().x, Adult(0).Object().WorldPosition().x);
    rt.RunSeconds(0.5);
    hk::test::HeadlessShot(rt, "seesaw_wants_a_friend.png");
    DropOn(Adult(1), seesaw, 120.0f);
    rt.RunFrames(1);
    EXPECT_FALSE(wish.ActiveInHierarchy());
    ASSERT_TRUE(rt.RunUntil([&] { return Adult(1).state == State::FreeRoam; }, seesaw.interactionTime + 1.0));
    EXPECT_FALSE(wish.ActiveInHierarchy());

    DropOn(Adult(0), seesaw, 120.0f);
    rt.RunFrames(1);
    EXPECT_TRUE(wish.ActiveInHierarchy());
    ASSERT_TRUE(rt.RunUntil([&] { return Adult(0).state != State::Playing; }, seesaw.interactionTime + 1.5));
    rt.RunFrames(1);
    EXPECT_FALSE(wish.ActiveInHierarchy());
}

// A rider alone on a ride that needs company gets off after the ride's time or is lifted off by a finger;
// a roaming adult never sits down alone, but joins one waiting.
TEST_F(Rides, ALoneRiderGetsOffAfterAWaitOrIsLiftedOffAndNoRoamerSitsDownAlone) {
    for (Type type : {Type("Seesaw"), Type("FerrisWheel")}) {
        SCOPED_TRACE(type);
        Reset();
        OpenWithObjects(2);
        SeatingRide& ride = Ride(type);
        AdultCreature& rider = Adult(0);
        AdultCreature& roamer = Adult(1);
        const float x = XOf(ride);
        PanTo(x);
        roamer.SetStatus(State::Idle);
        // Walking onto the ride with rolls that use what it comes to.
        const auto walkOnto = [&] {
            rt.GetRandom().ScriptInts({99, 99});
            Place(roamer, {x, 20.0f});
            rt.RunFrames(2);
        };

        walkOnto();
        EXPECT_EQ(roamer.state, State::Idle) << "sat down alone";
        EXPECT_EQ(ride.Riders(), 0);
        Place(roamer, {-1400.0f, 0.0f});  // away from every object
        rt.RunFrames(2);

        DropOn(rider, ride, 120.0f);
        ASSERT_EQ(rider.state, State::Playing);
        ASSERT_TRUE(rt.RunUntil([&] { return rider.state != State::Playing; }, ride.interactionTime + 1.5));
        EXPECT_EQ(ride.Riders(), 0);
        EXPECT_FALSE(ride.collidedObj);
        ExpectBackOnTheFloor(rider);

        DropOn(rider, ride, 120.0f);
        ASSERT_EQ(rider.state, State::Playing);
        rt.RunSeconds(1.0);
        Drop(rider, {Beside(x), 60.0f});
        EXPECT_EQ(rider.state, State::Falling);
        EXPECT_EQ(ride.Riders(), 0);
        EXPECT_FALSE(ride.collidedObj);
        ASSERT_TRUE(rt.RunUntil([&] { return rider.state == State::FreeRoam; }, 5.0));
        ExpectBackOnTheFloor(rider);

        DropOn(rider, ride, 120.0f);
        walkOnto();
        EXPECT_EQ(roamer.state, State::Playing);
        EXPECT_EQ(roamer.playObject.Get(), &ride);
        EXPECT_EQ(ride.Riders(), 2);
    }
}

// A visit state with no object to run it would hold the adult for good: a programming error, which stops a
// debug build and in a release build lets the adult roam again with a warning.
TEST_F(Rides, ASeatedAdultWithNoObjectToRunItsVisitIsLetGo) {
    OpenWithObjects(1);
    AdultCreature& adult = Adult(0);
    EXPECT_DEBUG_DEATH(
        {
            adult.SetStatus(State::Playing);
            EXPECT_EQ(adult.state, State::FreeRoam);
            bool warned = false;
            for (const std::string& line : rt.GetLog().Lines())
                warned = warned || line.starts_with(AdultCreature::kNoVisitLog);
            EXPECT_TRUE(warned);
            ExpectBackOnTheFloor(adult);
        },
        "runs its visit");
}

// An adult that came onto an object while another held it is picked up there and let go on the spot once
// the object is free again: it uses the object.
TEST_F(Rides, AnAdultPickedUpOnAnObjectItCouldNotTakeUsesItWhenLetGoThere) {
    OpenWithObjects(2);
    AdultCreature& holder = Adult(0);
    AdultCreature& waiter = Adult(1);
    const InteractableObject& pool = Object("BallPool");
    PanTo(XOf(pool));
    for (AdultCreature* a : {&holder, &waiter}) a->SetStatus(State::Idle);
    rt.GetRandom().ScriptInts({0});  // the holder's roll on arrival: it takes the pool but does not use it
    Place(holder, {XOf(pool) - 100.0f, 20.0f});
    rt.RunFrames(2);
    ASSERT_EQ(pool.collidedObj.Get(), &holder.Object());
    Place(waiter, {XOf(pool) + 100.0f, 20.0f});
    rt.RunFrames(2);
    Place(holder, {XOf(pool) + 2500.0f, 0.0f});
    rt.RunFrames(2);
    ASSERT_FALSE(pool.collidedObj);
    Drop(waiter, waiter.Object().LocalPosition() + hk::Vec2{0.0f, 10.0f});
    EXPECT_EQ(waiter.state, State::Playing);
}

}  // namespace
}  // namespace herd
