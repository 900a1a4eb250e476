// The player's finger on an adult and what the adult touches, on the real main scene: picking up,
// carrying, the fall, the screen edges, the breeding machine, play objects, food and meetings.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/TriggerBox.h"
#include "game/creatures/Food.h"
#include "game/world/GossipManager.h"
#include "tests/support/AdultWorld.h"

namespace herd {
namespace {

struct Handling : test::AdultWorld {
    bool Logged(const std::string& _line) {
        for (const std::string& l : rt.GetLog().Lines())
            if (l == _line) return true;
        return false;
    }
    // Puts two roaming adults on top of each other and lets them meet, with these rolls.
    void Meet(AdultCreature& _first, AdultCreature& _second, int _firstRoll, int _secondRoll) {
        Place(_first, {200.0f, 0.0f});
        Place(_second, {2200.0f, 0.0f});
        rt.RunFrames(1);
        Place(_second, {210.0f, 0.0f});
        rt.GetRandom().ScriptInts({_firstRoll, _secondRoll});
        rt.RunFrames(1);
    }
};

TEST_F(Handling, ATapPicksUpAndDropsAndAnAdultBelowTheFloorLineLandsOnTheNextFrame) {
    Open({{{0.0f, 20.0f}}, {}});
    AdultCreature& adult = Adult(0);
    Place(adult, {0.0f, 20.0f});
    rt.RunFrames(1);
    const hk::Vec2 body = BodyOf(adult);
    finger.Down(body);
    EXPECT_TRUE(Logged(AdultCreature::kDraggingLog));
    EXPECT_EQ(adult.state, State::Dragged);
    finger.Up(body);
    EXPECT_TRUE(Logged(AdultCreature::kDragEndedLog));
    EXPECT_EQ(adult.state, State::Falling);
    rt.RunFrames(1);
    EXPECT_EQ(adult.state, State::FreeRoam);
    EXPECT_FLOAT_EQ(adult.xVelocity, 0.0f);
    EXPECT_LT(adult.Object().LocalPosition().y, AdultCreature::kFloorLine);
}

TEST_F(Handling, DriftGatheredWhileCarriedSetsTheSideOfTheFall) {
    struct Case {
        hk::Vec2 step;  // screen units per drag event
        float xVelocity;
        bool landsRight;
    };
    // Straight up counts as a step to the right.
    for (Case c : {Case{{30.0f, 0.0f}, 1.0f, true}, Case{{-30.0f, 0.0f}, -1.0f, false},
                   Case{{0.0f, -30.0f}, 1.0f, true}}) {
        SCOPED_TRACE(c.step.x);
        Reset();
        Open({{{0.0f, 0.0f}}, {}});
        AdultCreature& adult = Adult(0);
        Place(adult, {0.0f, 100.0f});
        rt.RunFrames(1);
        hk::Vec2 at = BodyOf(adult);
        finger.Down(at);
        for (int i = 0; i < 10; ++i) finger.MoveTo(at += c.step);
        EXPECT_FLOAT_EQ(adult.xVelocity, c.xVelocity);
        const float releasedX = adult.Object().LocalPosition().x;
        finger.Up();
        ASSERT_TRUE(rt.RunUntil([&] { return adult.state == State::FreeRoam; }, 3.0));
        EXPECT_EQ(adult.Object().LocalPosition().x > releasedX, c.landsRight);
        EXPECT_LT(adult.Object().LocalPosition().y, AdultCreature::kFloorLine);
        EXPECT_FLOAT_EQ(adult.xVelocity, 0.0f);
    }
}

// A finger that slides off the top of the window keeps the adult whole on screen at the top; let go there,
// it falls from where the child sees it, its short hop up staying in view.
TEST_F(Handling, AnAdultCarriedAboveTheWindowStaysOnScreenAndLandsSoon) {
    Open({{{0.0f, 0.0f}}, {}});
    AdultCreature& adult = Adult(0);
    rt.RunFrames(1);
    finger.Down(BodyOf(adult));
    finger.DragTo({hk::kReferenceWidth * 0.5f, -400.0f});
    const hk::Aabb body = adult.Object().GetComponent<hk::TriggerBox>()->WorldBounds();
    EXPECT_LE(body.max.y, hk::kReferenceHeight * 0.5f + 0.5f);
    EXPECT_GT(body.max.y, hk::kReferenceHeight * 0.5f - AdultCreature::kFallHop - 20.0f);  // near the top
    finger.Up();
    // Seen all the way down.
    float highest = body.max.y;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            highest = std::max(highest, adult.Object().GetComponent<hk::TriggerBox>()->WorldBounds().max.y);
            return adult.state == State::FreeRoam;
        },
        4.0));
    EXPECT_LE(highest, hk::kReferenceHeight * 0.5f);
}

TEST_F(Handling, AReleaseAfterARefusedPickupLeavesTheAdultAsItWas) {
    Open({{{0.0f, 0.0f}}, {}});
    AdultCreature& adult = Adult(0);
    adult.happiness = 50.0f;  // so that it has sleeping to do
    for (State refused : {State::Playing, State::Sleeping, State::Gossiping}) {
        SCOPED_TRACE(static_cast<int>(refused));
        // At the piano: a visit needs the piano to run it; the object it plays is what refuses the pickup.
        if (refused == State::Playing) {
            adult.playObject = Object("RainbowPiano");
            adult.state = refused;
        } else {
            adult.SetStatus(refused);
        }
        adult.DragStart({});
        EXPECT_EQ(adult.state, refused);
        adult.DragEnded();
        EXPECT_EQ(adult.state, refused);
    }
    // A gossiping adult waiting for company stays in the conversation through a real tap.
    rt.RunFrames(1);
    finger.Down(BodyOf(adult));
    finger.Up(BodyOf(adult));
    EXPECT_FALSE(Logged(AdultCreature::kDragEndedLog));
    EXPECT_EQ(adult.state, State::Gossiping);
    ASSERT_EQ(GossipManager::Instance().conversation.creatures.size(), 1u);
    EXPECT_EQ(GossipManager::Instance().conversation.creatures[0].Get(), &adult);
}

TEST_F(Handling, HeldAgainstAScreenEdgeTheWorldPansUnderTheFinger) {
    Open({{{0.0f, 0.0f}}, {}});
    AdultCreature& adult = Adult(0);
    WorldController& world = *game->worldController;
    struct Case {
        float screenX;
        float sign;  // of the container's movement
    };
    for (Case c : {Case{1900.0f, -1.0f}, Case{20.0f, 1.0f}}) {
        PanTo(0.0f);
        Place(adult, {0.0f, 0.0f});
        rt.RunFrames(1);
        const hk::Vec2 at = Carry(adult, {0.0f, 0.0f});
        const hk::Vec2 edge{c.screenX, at.y};
        finger.MoveTo(edge);
        rt.RunFrames(1);  // the edge's area is entered
        const float startX = Container().LocalPosition().x;
        rt.RunFrames(10);
        // One step of the world per physics step, and the adult still under the finger.
        EXPECT_FLOAT_EQ((Container().LocalPosition().x - startX) * c.sign, 10.0f * world.scrollSpeed);
        EXPECT_NEAR(hk::SceneToScreen(adult.Object().WorldPosition()).x, c.screenX, 0.5f);
        finger.Up(edge);
        EXPECT_EQ(adult.state, State::Falling);
        EXPECT_FLOAT_EQ(adult.worldOffset, 0.0f);
        const float stopped = Container().LocalPosition().x;
        rt.RunFrames(10);
        EXPECT_FLOAT_EQ(Container().LocalPosition().x, stopped);
    }
}

TEST_F(Handling, TheMachineSeatsTwoAdultsAndAFullOneLeavesTheThirdCarried) {
    // The second pair, 1 and 2, is expected: its egg's kind, 3, is not owned yet.
    rt.Platform().Store().SetInt("BreedingPairNo", 1);
    Open({{{-200.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 0.0f}}, {kMachine}});
    BreedingMachine& machine = Machine();
    ASSERT_FALSE(machine.packed);
    const hk::Vec2 spot = machine.Object().LocalPosition() + hk::Vec2{0.0f, 100.0f};
    PanTo(spot.x);
    // Apart, so that none stops to gossip with another.
    for (int id : {0, 1, 2})
        Place(Adult(id), spot + hk::Vec2{-900.0f + 600.0f * static_cast<float>(id), 0.0f});
    rt.RunFrames(1);

    Drop(Adult(1), spot);
    Drop(Adult(2), spot);
    EXPECT_EQ(Adult(1).state, State::Breeding);
    EXPECT_EQ(Adult(2).state, State::Breeding);
    EXPECT_EQ(machine.creature1.collidedObj.Get(), &Adult(1).Object());
    EXPECT_EQ(machine.creature2.collidedObj.Get(), &Adult(2).Object());
    EXPECT_EQ(machine.creaturesCollided, 2);
    EXPECT_TRUE(machine.canBreed);

    AdultCreature& third = Adult(0);
    Drop(third, spot);
    EXPECT_EQ(third.state, State::Dragged);
    EXPECT_EQ(machine.creaturesCollided, 2);
    const hk::Vec2 left = third.Object().LocalPosition();
    rt.RunFrames(30);
    EXPECT_EQ(third.Object().LocalPosition(), left);  // where it was let go
    // It can be picked up again and dropped elsewhere.
    Drop(third, spot + hk::Vec2{-700.0f, 0.0f});
    EXPECT_EQ(third.state, State::Falling);
    ASSERT_TRUE(rt.RunUntil([&] { return third.state == State::FreeRoam; }, 3.0));
}

TEST_F(Handling, APlayObjectIsTakenAtTouchAndUsedOnARollAboveThirty) {
    Open({{{0.0f, 0.0f}, {-3000.0f, 0.0f}}, {"Bath"}});
    AdultCreature& adult = Adult(0);
    AdultCreature& other = Adult(1);
    InteractableObject& bath = Object("Bath");
    const hk::Vec2 spot = bath.Object().LocalPosition();
    struct Case {
        int roll;
        bool uses;
    };
    for (Case c : {Case{30, false}, Case{31, true}}) {
        SCOPED_TRACE(c.roll);
        Place(adult, spot + hk::Vec2{1000.0f, 0.0f});
        rt.RunFrames(1);
        rt.GetRandom().ScriptInts({c.roll});
        Place(adult, spot);
        rt.RunFrames(1);
        EXPECT_EQ(adult.state, c.uses ? State::Playing : State::FreeRoam);
        EXPECT_EQ(bath.collidedObj.Get(), &adult.Object());
        EXPECT_EQ(adult.interactableObject.Get(), &bath);
        EXPECT_EQ(adult.interactionChance, c.roll);
        if (c.uses) continue;

        // Holding the bath, it ignores the other adult and adult food carried onto it.
        auto& foodObject = rt.CreateObject("AdultFood", &Floor());
        foodObject.SetTag(Food::kTag);
        foodObject.SetLocalPosition(spot);
        foodObject.AddComponent<hk::TriggerBox>(hk::Vec2{80.0f, 80.0f});
        Food& food = foodObject.AddComponent<Food>();
        food.foodType = Food::FoodType::Adult;
        food.dragged = true;
        rt.RunFrames(1);
        EXPECT_FALSE(food.collided);
        rt.Destroy(foodObject);
        Place(other, spot);
        rt.RunFrames(1);
        EXPECT_EQ(adult.state, State::FreeRoam);
        EXPECT_EQ(adult.interactionChance, c.roll);
        EXPECT_EQ(other.interactableObject.Get(), nullptr);  // the bath is taken
        Place(other, {-3000.0f, 0.0f});

        // Leaving the bath frees both sides; an adult dropped on a bath another took falls.
        Place(adult, spot + hk::Vec2{1000.0f, 0.0f});
        rt.RunFrames(2);
        EXPECT_FALSE(adult.interactableObject);
        EXPECT_FALSE(bath.collided);
    }
    ASSERT_TRUE(rt.RunUntil([&] { return adult.state == State::FreeRoam; }, 10.0));
    Place(adult, spot + hk::Vec2{1000.0f, 0.0f});
    rt.RunFrames(1);
    rt.GetRandom().ScriptInts({10});  // taken, not used
    Place(adult, spot);
    rt.RunFrames(1);
    ASSERT_EQ(bath.collidedObj.Get(), &adult.Object());
    PanTo(spot.x);
    Place(other, spot + hk::Vec2{-500.0f, 0.0f});
    rt.RunFrames(1);
    Drop(other, spot + hk::Vec2{0.0f, 60.0f});
    EXPECT_EQ(other.state, State::Falling);
}

// Picked up and let go in the same frame, before any physics step, or after a few: the adult holding a play
// object it did not use uses it, also when another adult has come and gone meanwhile.
TEST_F(Handling, AnAdultHoldingAPlayObjectUsesItWhenPickedUpAndLetGoThere) {
    struct Case {
        int framesCarried;
        bool passedBy;
    };
    for (Case c : {Case{0, false}, Case{0, true}, Case{3, false}, Case{3, true}}) {
        SCOPED_TRACE(testing::Message() << c.framesCarried << " frames, passed by " << c.passedBy);
        Reset();
        Open({{{0.0f, 0.0f}, {-3000.0f, 0.0f}}, {"Bath"}});
        AdultCreature& adult = Adult(0);
        AdultCreature& other = Adult(1);
        const hk::Vec2 spot = Object("Bath").Object().LocalPosition();
        PanTo(spot.x);
        Place(adult, spot + hk::Vec2{1000.0f, 0.0f});
        rt.RunFrames(1);
        rt.GetRandom().ScriptInts({10});  // taken, not used
        Place(adult, spot);
        rt.RunFrames(1);
        ASSERT_EQ(adult.interactableObject.Get(), &Object("Bath"));
        if (c.passedBy) {
            rt.GetRandom().ScriptInts({50});  // no gossip
            Place(other, spot);
            rt.RunFrames(2);
            Place(other, {-3000.0f, 0.0f});
            rt.RunFrames(2);
        }
        ASSERT_EQ(adult.state, State::FreeRoam);
        const hk::Vec2 body = BodyOf(adult);
        if (c.framesCarried == 0) {
            rt.GetInput().QueuePointer({hk::PointerInput::Type::Down, body, 0});
            rt.GetInput().QueuePointer({hk::PointerInput::Type::Up, body, 0});
            rt.RunFrames(1);
        } else {
            finger.Down(body);
            rt.RunFrames(c.framesCarried);
            finger.Up();
        }
        EXPECT_EQ(adult.state, State::Playing);
    }
}

TEST_F(Handling, AdultFoodCarriedOntoAFreeAdultIsHandedToIt) {
    Open({{{0.0f, 0.0f}}, {}});
    AdultCreature& adult = Adult(0);
    Place(adult, {0.0f, 0.0f});
    struct Case {
        Food::FoodType type;
        bool dragged;
        bool handed;
    };
    for (Case c : {Case{Food::FoodType::Adult, true, true}, Case{Food::FoodType::Adult, false, false},
                   Case{Food::FoodType::Baby, true, false}}) {
        auto& foodObject = rt.CreateObject("Food", &Floor());
        foodObject.SetTag(Food::kTag);
        foodObject.SetLocalPosition({3000.0f, 0.0f});
        foodObject.AddComponent<hk::TriggerBox>(hk::Vec2{80.0f, 80.0f});
        Food& food = foodObject.AddComponent<Food>();
        food.foodType = c.type;
        food.dragged = c.dragged;
        adult.interactionChance = 7;
        rt.RunFrames(1);
        foodObject.SetWorldPosition(adult.Object().WorldPosition() + hk::Vec2{0.0f, 60.0f});
        rt.RunFrames(1);
        EXPECT_EQ(food.collided, c.handed);
        EXPECT_EQ(food.collidedObj.Get(), c.handed ? &adult.Object() : nullptr);
        EXPECT_EQ(food.thisCollider.Get(),
                  c.handed ? adult.Object().GetComponent<hk::TriggerBox>() : nullptr);
        // Food coming and going never ends a meeting's roll.
        rt.Destroy(foodObject);
        rt.RunFrames(1);
        EXPECT_EQ(adult.interactionChance, 7);
    }
}

TEST_F(Handling, OfTwoAdultsMeetingTheSecondToHearItsRollDecidesForBoth) {
    struct Case {
        int firstRoll, secondRoll;
        bool gossip;
    };
    const Case cases[] = {
        {10, 50, true},                    // the second above 30, the first's between 1 and 29
        {10, 10, true},                    // the second below 30, the first's not 30
        {40, 10, true},  {50, 50, false},  // both above 30
        {30, 10, false},                   // the first rolled exactly 30
        {10, 30, false},                   // a roll of 30 never gossips
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstRoll) + " then " + std::to_string(c.secondRoll));
        Reset();
        Open({{{200.0f, 0.0f}, {2200.0f, 0.0f}}, {}});
        AdultCreature& first = Adult(0);
        AdultCreature& second = Adult(1);
        Meet(first, second, c.firstRoll, c.secondRoll);
        EXPECT_EQ(first.interactionChance, c.firstRoll);
        EXPECT_EQ(second.interactionChance, c.secondRoll);
        EXPECT_TRUE(first.checkedInteraction && second.checkedInteraction);
        const State expected = c.gossip ? State::Gossiping : State::FreeRoam;
        EXPECT_EQ(first.state, expected);
        EXPECT_EQ(second.state, expected);
        if (!c.gossip) continue;
        const auto& talkers = GossipManager::Instance().conversation.creatures;
        ASSERT_EQ(talkers.size(), 2u);
        EXPECT_EQ(talkers[0].Get(), &first);  // the speaking order is the order they joined
        EXPECT_EQ(talkers[1].Get(), &second);
        ASSERT_TRUE(rt.RunUntil([&] { return first.state == State::FreeRoam; }, 5.0));
        EXPECT_EQ(second.state, State::FreeRoam);
        EXPECT_FALSE(first.gossipStats.hasSpoke || second.gossipStats.hasSpoke);
        EXPECT_TRUE(GossipManager::Instance().conversation.creatures.empty());
    }
}

TEST_F(Handling, OfTwoOverlappingThingsTheLowerOnTheFloorIsDrawnInFront) {
    Open({{{200.0f, 0.0f}, {2200.0f, 0.0f}}, {}});
    AdultCreature& high = Adult(0);
    AdultCreature& low = Adult(1);
    struct Case {
        hk::Vec2 highSpot, lowSpot;
    };
    for (Case c : {Case{{200.0f, 100.0f}, {210.0f, 20.0f}}, Case{{-400.0f, 90.0f}, {-410.0f, 10.0f}}}) {
        high.SetStatus(State::Idle);
        low.SetStatus(State::Idle);
        Place(high, c.highSpot);
        Place(low, {3000.0f, 0.0f});
        low.Object().SetSiblingIndex(0);
        rt.RunFrames(1);
        rt.GetRandom().ScriptInts({50, 50});  // no gossip
        Place(low, c.lowSpot);
        rt.RunFrames(1);
        EXPECT_GT(low.Object().SiblingIndex(), high.Object().SiblingIndex());
        Place(low, {3000.0f, 0.0f});
        rt.RunFrames(1);
    }
}

}  // namespace
}  // namespace herd
