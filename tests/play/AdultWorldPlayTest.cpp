// Five adults live ten minutes on the real main scene with the bed unpacked: they roam, tire, sleep, meet
// and gossip, are fed now and then and dropped elsewhere by the player, and the world stays whole. With
// HK_SCREENSHOT_DIR set, adults roaming, one asleep in the bed and two gossiping are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Random.h"
#include "game/creatures/Coin.h"
#include "game/creatures/Trash.h"
#include "game/world/GossipManager.h"
#include "tests/support/AdultWorld.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

struct AdultWorldPlay : test::AdultWorld {
    static constexpr int kAdults = 5;

    std::vector<AdultCreature*> Adults() const {
        std::vector<AdultCreature*> out;
        for (const auto& c : game->activeCreatures)
            if (auto* adult = dynamic_cast<AdultCreature*>(c.Get())) out.push_back(adult);
        return out;
    }
    void ForEachObject(hk::GameObject& _o, const std::function<void(hk::GameObject&)>& _visit) {
        _visit(_o);
        for (const auto& child : _o.Children()) ForEachObject(*child, _visit);
    }
    // Runs the world, watching that nobody's happiness ever drops below nothing.
    void Live(double _seconds) {
        const int frames = static_cast<int>(_seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            rt.RunFrames(1);
            for (AdultCreature* a : Adults()) ASSERT_GE(a->happiness, 0.0f) << a->Object().Name();
        }
    }
    // What the player does now and then: adult food for one, a pick-up and drop somewhere else for another.
    void Play(int _turn) {
        AdultCreature& fed = Adult(_turn % kAdults);
        if (!fed.interactableObject) fed.SetStatus(State::Feeding);
        AdultCreature& carried = Adult((_turn + 2) % kAdults);
        if (carried.state != State::FreeRoam) return;
        PanTo(carried.Object().LocalPosition().x);
        rt.RunFrames(1);
        Drop(carried, carried.Object().LocalPosition() + hk::Vec2{_turn % 2 ? 400.0f : -400.0f, 300.0f});
    }

    void ExpectWhole(const AdultCreature& _adult) {
        SCOPED_TRACE(_adult.Object().Name());
        const InteractableObject& bed = Object("Bed");
        const bool asleep = _adult.state == State::Sleeping;
        const State state = _adult.state;
        EXPECT_TRUE(state == State::FreeRoam || state == State::Sleeping || state == State::Gossiping ||
                    state == State::Feeding || state == State::Falling)
            << static_cast<int>(state);
        EXPECT_EQ(_adult.Object().Parent(), asleep ? bed.creatureAnchorPoint.Get() : &Floor());
        EXPECT_EQ(_adult.anims->raycastTarget, !asleep);
        EXPECT_EQ(_adult.sleepTimer->ActiveSelf(), asleep);
        if (asleep) {
            EXPECT_EQ(bed.collidedObj.Get(), &_adult.Object());
        }
        if (!asleep) {
            // On the floor, between the walking limits (a drop may carry it a little beyond).
            const hk::Vec2 p = _adult.Object().LocalPosition();
            EXPECT_GE(p.x, static_cast<float>(game->xDistanceLeft) - 1000.0f);
            EXPECT_LE(p.x, static_cast<float>(game->xDistanceRight) + 1000.0f);
            EXPECT_GE(p.y, -1.0f);
            EXPECT_LT(p.y, static_cast<float>(AdultCreature::kTargetMaxY));
        }
        const auto& talkers = GossipManager::Instance().conversation.creatures;
        const bool talking =
            std::any_of(talkers.begin(), talkers.end(), [&](const auto& _t) { return _t == &_adult; });
        if (state == State::Gossiping) {
            EXPECT_TRUE(talking);
        }
    }
};

TEST_F(AdultWorldPlay, FiveAdultsLiveTenMinutesAndTheWorldStaysWhole) {
    Open({{{-600.0f, 0.0f}, {-300.0f, 0.0f}, {0.0f, 0.0f}, {300.0f, 0.0f}, {600.0f, 0.0f}}, {"Bed"}});
    PanTo(0.0f);
    Live(3.0);
    hk::test::HeadlessShot(rt, "adults_roaming.png");

    for (int turn = 0; turn < 20; ++turn) {
        Live(30.0);
        Play(turn);
    }
    const std::vector<AdultCreature*> adults = Adults();
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            return std::none_of(adults.begin(), adults.end(), [](const AdultCreature* a) {
                return a->state == State::Falling || a->state == State::Feeding;
            });
        },
        5.0));
    ASSERT_EQ(adults.size(), static_cast<size_t>(kAdults));
    for (AdultCreature* a : adults) ExpectWhole(*a);
    for (const auto& trash : game->activeTrash) EXPECT_EQ(trash->Parent(), &Floor());
    EXPECT_FALSE(game->activeTrash.empty());  // ten meals leave some
    for (const auto& root : rt.Roots())
        ForEachObject(*root, [&](hk::GameObject& _o) {
            if (_o.CompareTag(Trash::kTag) || _o.CompareTag(Coin::kTag)) {
                EXPECT_EQ(_o.Parent(), &Floor()) << _o.Name();
            }
        });
}

TEST_F(AdultWorldPlay, OneAsleepInTheBedAndTwoGossiping) {
    Open({{{3400.0f, 0.0f}, {3900.0f, 0.0f}, {4700.0f, 0.0f}}, {"Bed"}});
    InteractableObject& bed = Object("Bed");
    const float bedX = bed.Object().LocalPosition().x;
    PanTo(bedX);
    for (AdultCreature* a : {&Adult(1), &Adult(2)}) a->SetStatus(State::Idle);  // they stand and wait

    AdultCreature& sleeper = Adult(0);
    sleeper.happiness = 0.0f;
    Live(1.0);
    ASSERT_TRUE(sleeper.canSleep);
    Drop(sleeper, {bedX, 120.0f});
    ASSERT_EQ(sleeper.state, State::Sleeping);

    Place(Adult(1), {bedX - 600.0f, 20.0f});
    Place(Adult(2), {bedX - 1500.0f, 0.0f});
    rt.RunFrames(1);
    rt.GetRandom().ScriptInts({10, 50});  // the second's roll decides: they gossip
    Place(Adult(2), {bedX - 520.0f, 0.0f});
    rt.RunFrames(1);
    ASSERT_EQ(Adult(1).state, State::Gossiping);
    ASSERT_EQ(Adult(2).state, State::Gossiping);
    Live(1.0);
    EXPECT_TRUE(sleeper.sleepTimer->ActiveInHierarchy());
    EXPECT_TRUE(Adult(1).gossipStats.speechBubble->ActiveInHierarchy());  // the first to join speaks first
    hk::test::HeadlessShot(rt, "adult_asleep_and_gossip.png");
}

// The held adult met another without gossip and keeps its roll while it is carried; a third adult walking
// into it rolls for gossip, but the carried one cannot join, so the third goes on roaming.
TEST_F(AdultWorldPlay, AnAdultWhosePartnerCannotJoinGoesOnRoaming) {
    Open({{{0.0f, 0.0f}, {-3000.0f, 0.0f}, {3000.0f, 0.0f}}, {}});
    AdultCreature& held = Adult(0);
    AdultCreature& met = Adult(1);
    AdultCreature& third = Adult(2);
    PanTo(0.0f);
    for (AdultCreature* a : {&held, &met, &third}) a->SetStatus(State::Idle);
    Place(held, {0.0f, 0.0f});
    Place(met, {-150.0f, 0.0f});
    rt.GetRandom().ScriptInts({10, AdultCreature::kRollThreshold});  // a roll at the threshold never gossips
    rt.RunFrames(1);
    ASSERT_EQ(held.interactionChance, 10);
    ASSERT_EQ(met.state, State::Idle);

    Carry(held, {20.0f, 0.0f});
    ASSERT_EQ(held.state, State::Dragged);
    rt.GetRandom().ScriptInts({60});  // with the held one's 10 this would gossip
    Place(third, {170.0f, 0.0f});
    rt.RunFrames(2);
    EXPECT_NE(third.state, State::Gossiping);
    EXPECT_TRUE(GossipManager::Instance().conversation.creatures.empty());
    finger.Up();
}

// Two adults gossip; a trip to a minigame and back starts their gossip again without listing them twice,
// and the conversation ends with both roaming.
TEST_F(AdultWorldPlay, GossipersComingBackFromAMinigameKeepTheirOnePlaceInTheConversation) {
    Open({{{0.0f, 0.0f}, {3000.0f, 0.0f}}, {}});
    PanTo(0.0f);
    for (AdultCreature* a : {&Adult(0), &Adult(1)}) a->SetStatus(State::Idle);
    rt.GetRandom().ScriptInts({10, 60});
    Place(Adult(1), {150.0f, 0.0f});
    rt.RunFrames(1);
    ASSERT_EQ(Adult(0).state, State::Gossiping);
    ASSERT_EQ(Adult(1).state, State::Gossiping);

    MenuManager::Instance().DisplayCloudJumpMinigame();
    rt.RunFrames(2);
    rt.GetInput().QueueKeyDown(hk::Key::Back);
    rt.RunFrames(2);
    ASSERT_TRUE(game->overWorld->ActiveSelf());
    const GossipManager& gossip = GossipManager::Instance();
    EXPECT_EQ(gossip.conversation.creatures.size(), 2u);
    ASSERT_TRUE(rt.RunUntil([&] { return !gossip.conversation.active; }, 10.0));
    EXPECT_EQ(Adult(0).state, State::FreeRoam);
    EXPECT_EQ(Adult(1).state, State::FreeRoam);
}

}  // namespace
}  // namespace herd
