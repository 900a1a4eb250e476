// The play objects that run a single adult's visit (ball pool, bubble machine, rainbow piano, skipping
// rope, slingshot), on the real main scene with adults carried onto them by a finger.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/services/GameSounds.h"
#include "game/world/BallPool.h"
#include "game/world/BubbleMachine.h"
#include "game/world/RainbowPiano.h"
#include "game/world/SkippingRope.h"
#include "game/world/Slingshot.h"
#include "game/world/SlingshotCup.h"
#include "game/world/SlingshotHint.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/PlayObjectWorld.h"

namespace herd {
namespace {

struct Visits : test::PlayObjectWorld {
    template <class T>
    T& Get(Type _type) {
        return *dynamic_cast<T*>(&Object(_type));
    }
};

TEST_F(Visits, TheBallPoolRompsBetweenItsTwoSpotsStartingRightAndLetsGoWhereTheRiderIs) {
    OpenWithObjects(1);
    AdultCreature& adult = Adult(0);
    BallPool& pool = Get<BallPool>("BallPool");
    // Wade right, hop left, hop right, wade left...
    rt.GetRandom().ScriptInts({0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0});
    DropOn(adult, pool);
    ASSERT_EQ(adult.state, State::Playing);
    ASSERT_EQ(adult.Object().Parent(), pool.creatureAnchorPoint.Get());
    EXPECT_EQ(Playing(adult.anims.Get()), AdultCreature::AnimationStates::Happy);
    rt.RunFrames(2);
    EXPECT_GT(adult.Object().LocalPosition().x, 0.0f);  // the first move goes right
    EXPECT_FALSE(pool.canMoveLeft);

    // The rider goes back and forth between the two spots and every move ends exactly on one of them; a hop
    // out to 120 dips below the line, one back runs straight along it.
    float lowest = 0.0f;
    hk::Vec2 last = adult.Object().LocalPosition();
    std::vector<float> spots;
    for (int frame = 0; frame < 60 * (pool.interactionTime - 1); ++frame) {
        rt.RunFrames(1);
        const hk::Vec2 at = adult.Object().LocalPosition();
        ASSERT_GE(at.x, 0.0f);
        ASSERT_LE(at.x, BallPool::kStep);
        if (at.x < last.x) {
            EXPECT_FLOAT_EQ(at.y, 0.0f);
        }
        lowest = std::min(lowest, at.y);
        if ((at.x == 0.0f || at.x == BallPool::kStep) && at.y == 0.0f &&
            (spots.empty() || spots.back() != at.x))
            spots.push_back(at.x);
        last = at;
    }
    EXPECT_NEAR(lowest, -BallPool::kHopBend / 2.0f, 1.0f);
    ASSERT_GE(spots.size(), 9u);
    for (size_t i = 0; i < spots.size(); ++i) EXPECT_EQ(spots[i], i % 2 ? 0.0f : BallPool::kStep) << i;
    const std::string splash = Playing(pool.anims.Get());
    EXPECT_TRUE(splash == BallPool::kMoveLeft || splash == BallPool::kMoveRight ||
                splash == BallPool::kJumpLeft || splash == BallPool::kJumpRight)
        << splash;

    // The release comes during the last move: the rider is let go where it is.
    float worldX = 0.0f;
    for (int frame = 0; frame < 120 && adult.state == State::Playing; ++frame) {
        worldX = adult.Object().WorldPosition().x;
        rt.RunFrames(1);
    }
    EXPECT_EQ(adult.state, State::FreeRoam);
    ExpectBackOnTheFloor(adult);
    EXPECT_NEAR(adult.Object().WorldPosition().x, worldX, 3.0f);
}

TEST_F(Visits, TheBubbleCarriesItsRiderAwayHoldsTheMachineAndPushesUnevenlyAtThePop) {
    struct Case {
        int side;    // the drift's draw: 1 right, 0 left
        float push;  // the fall speed the pop leaves
        float drift;
    };
    for (const Case& c : {Case{0, -2.0f, -1000.0f}, Case{1, 1.0f, 1000.0f}}) {
        SCOPED_TRACE(c.side);
        Reset();
        OpenWithObjects(2);
        AdultCreature& rider = Adult(0);
        BubbleMachine& machine = Get<BubbleMachine>("BubbleMachine");
        DropOn(rider, machine);
        ASSERT_EQ(rider.state, State::Playing);
        EXPECT_EQ(Playing(machine.anims.Get()), BubbleMachine::kFormBubble);
        // The drift's side, the bob's height, and a roll that uses nothing it may come down on.
        rt.GetRandom().ScriptInts({c.side, 150, 0});
        ASSERT_TRUE(
            rt.RunUntil([&] { return rider.Object().Parent() == machine.bubbleAttachment.Get(); }, 5.0));
        EXPECT_TRUE(machine.interacting);

        // In flight, far from the machine: the machine stays taken, and nobody else may use it.
        rt.RunSeconds(3.0);
        EXPECT_GT(std::abs(rider.Object().WorldPosition().x - machine.Object().WorldPosition().x), 300.0f);
        EXPECT_EQ(machine.collidedObj.Get(), &rider.Object());
        EXPECT_FALSE(machine.Accepts(Adult(1)));

        ASSERT_TRUE(rt.RunUntil([&] { return rider.state == State::Falling; }, 5.0));
        EXPECT_FLOAT_EQ(rider.xVelocity, c.push);
        EXPECT_EQ(Playing(machine.bubbleAnim.Get()), BubbleMachine::kBubblePop);
        const hk::Vec2 bubble = machine.bubbleAnim->Object().LocalPosition();
        EXPECT_NEAR(bubble.x, machine.bubbleStart.x + c.drift, 1.0f);
        EXPECT_GE(bubble.y, 0.0f);
        EXPECT_LE(bubble.y, 150.0f);
        EXPECT_FALSE(machine.collided);
        EXPECT_TRUE(machine.Accepts(Adult(1)));

        ASSERT_TRUE(rt.RunUntil([&] { return rider.state == State::FreeRoam; }, 5.0));
        ExpectBackOnTheFloor(rider);
    }
}

// The view glides after a drifting bubble, so its rider never floats out of sight, either way; a child
// who moves the world during the flight keeps the view where the child put it.
TEST_F(Visits, TheViewFollowsTheBubblesDriftUntilTheChildMovesTheWorld) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        Reset();
        OpenWithObjects(1);
        AdultCreature& rider = Adult(0);
        BubbleMachine& machine = Get<BubbleMachine>("BubbleMachine");
        DropOn(rider, machine);
        rt.GetRandom().ScriptInts({side, 150, 0});
        ASSERT_TRUE(
            rt.RunUntil([&] { return rider.Object().Parent() == machine.bubbleAttachment.Get(); }, 5.0));
        const float startX = Container().LocalPosition().x;
        float nearestEdge = hk::kReferenceWidth;
        ASSERT_TRUE(rt.RunUntil(
            [&] {
                const float x = hk::SceneToScreen(rider.Object().WorldPosition()).x;
                nearestEdge = std::min({nearestEdge, x, hk::kReferenceWidth - x});
                return rider.state == State::Falling;
            },
            8.0));
        EXPECT_GT(nearestEdge, 200.0f) << "the rider went out of sight";
        EXPECT_NE(Container().LocalPosition().x, startX);
        ASSERT_TRUE(rt.RunUntil([&] { return rider.state == State::FreeRoam; }, 5.0));
    }

    Reset();
    OpenWithObjects(1);
    AdultCreature& rider = Adult(0);
    BubbleMachine& machine = Get<BubbleMachine>("BubbleMachine");
    PanTo(XOf(machine));
    rt.RunFrames(2);
    hk::test::HeadlessShot(rt, "bubble_machine.png");
    DropOn(rider, machine);
    rt.GetRandom().ScriptInts({1, 150, 0});
    ASSERT_TRUE(rt.RunUntil([&] { return rider.Object().Parent() == machine.bubbleAttachment.Get(); }, 5.0));
    rt.RunSeconds(1.5);
    // A slow swipe the other way, let go still: no fling.
    finger.Down({960.0f, 900.0f});
    finger.DragTo({1400.0f, 900.0f}, 30);
    rt.RunSeconds(0.3);
    finger.Up();
    rt.RunFrames(2);
    const float put = Container().LocalPosition().x;
    ASSERT_TRUE(rt.RunUntil([&] { return rider.state == State::Falling; }, 8.0));
    EXPECT_EQ(Container().LocalPosition().x, put);
}

// Left for a minigame or the main menu while the bubble is in flight and come back to the way a child does:
// the rider is still in the bubble, which flies on from where it was, pops and frees the machine; nobody
// feeds the rider in mid-air, and the use is counted once.
TEST_F(Visits, TheBubbleInFlightFliesOnAfterTheWorldWasLeftAndItsRiderIsNotFedInTheAir) {
    for (Away way : {Away::Minigame, Away::HomeThenPlay}) {
        SCOPED_TRACE(way == Away::Minigame ? "minigame" : "home then play");
        Reset();
        OpenWithObjects(2);
        AdultCreature& rider = Adult(0);
        BubbleMachine& machine = Get<BubbleMachine>("BubbleMachine");
        DropOn(rider, machine);
        ASSERT_TRUE(
            rt.RunUntil([&] { return rider.Object().Parent() == machine.bubbleAttachment.Get(); }, 5.0));
        rt.RunSeconds(3.0);
        DragAppleOnto(rider);
        EXPECT_EQ(rider.state, State::Playing) << "fed in mid-air";
        const float flown = std::abs(machine.bubbleAnim->Object().LocalPosition().x - machine.bubbleStart.x);
        GoAway(way, 1.0);
        rt.RunFrames(1);
        EXPECT_EQ(rider.state, State::Playing);
        EXPECT_EQ(rider.Object().Parent(), machine.bubbleAttachment.Get());
        EXPECT_GE(std::abs(machine.bubbleAnim->Object().LocalPosition().x - machine.bubbleStart.x), flown)
            << "the flight started over";
        EXPECT_EQ(machine.collidedObj.Get(), &rider.Object());
        EXPECT_FALSE(machine.Accepts(Adult(1)));

        ASSERT_TRUE(rt.RunUntil([&] { return rider.state == State::Falling; }, 5.0));
        EXPECT_EQ(Playing(machine.bubbleAnim.Get()), BubbleMachine::kBubblePop);
        EXPECT_TRUE(machine.Accepts(Adult(1)));
        EXPECT_EQ(UsesCounted(machine), 1u);
        // It comes down wherever the bubble popped, maybe on another object, which it may then use.
        ASSERT_TRUE(rt.RunUntil([&] { return rider.state != State::Falling; }, 5.0));
        EXPECT_NE(rider.playObject.Get(), &machine);
    }
}

TEST_F(Visits, HomeThenPlayLeavesAVisitUnderWayAsItWas) {
    OpenWithObjects(1);
    AdultCreature& adult = Adult(0);
    BallPool& pool = Get<BallPool>("BallPool");
    DropOn(adult, pool);
    ASSERT_EQ(adult.state, State::Playing);
    rt.RunSeconds(4.0);
    HomeThenPlay(1.0);
    EXPECT_EQ(adult.state, State::Playing);
    EXPECT_EQ(adult.Object().Parent(), pool.creatureAnchorPoint.Get());
    // The visit ends when it would have without the trip to the main menu.
    ASSERT_TRUE(rt.RunUntil([&] { return adult.state != State::Playing; }, pool.interactionTime - 5.0 + 2.0));
    EXPECT_EQ(UsesCounted(pool), 1u);
    ExpectBackOnTheFloor(adult);
}

struct Piano : Visits {
    RainbowPiano& piano() { return Get<RainbowPiano>("RainbowPiano"); }
    void TapKey(size_t _key) { finger.Tap(piano().pianoKeys[_key].keyBtn->Object()); }
};

TEST_F(Piano, EachTappedKeyIsHoppedOntoExactlySoundsItsNoteAndLightsItsColour) {
    OpenWithObjects(1);
    AdultCreature& adult = Adult(0);
    DropOn(adult, piano());
    ASSERT_EQ(adult.state, State::Playing);
    EXPECT_EQ(adult.Object().LocalPosition(), RainbowPiano::kStandSpot);

    const char* lights[] = {"blue_on",   "purple_on", "pink_on", "red_on",
                            "orange_on", "yellow_on", "green_on"};
    const auto& notes = GameSounds::Get().pianoNotes;
    for (size_t key : {3u, 0u, 6u, 1u, 5u, 2u, 4u}) {
        SCOPED_TRACE(key);
        TapKey(key);
        rt.RunSeconds(RainbowPiano::kHopSeconds);
        EXPECT_EQ(adult.Object().LocalPosition(), piano().pianoKeys[key].keyBtn->Object().LocalPosition());
        EXPECT_EQ(Playing(piano().anims.Get()), lights[key]);
        EXPECT_EQ(piano().sound->Clip(), notes[key]);
        EXPECT_TRUE(piano().sound->IsPlaying());
    }
}

// The keys' notes sound at their true pitches, C5 up to B5: counted from where each clip's wave rises
// through zero.
TEST(PianoNotes, SoundAtTheirTruePitches) {
    const float pitches[] = {523.25f, 587.33f, 659.26f, 698.46f, 783.99f, 880.0f, 987.77f};
    const auto& notes = GameSounds::Get().pianoNotes;
    for (size_t i = 0; i < notes.size(); ++i) {
        const hk::AudioClip& clip = *notes[i];
        const size_t from = static_cast<size_t>(clip.sampleRate * 0.05),
                     to = static_cast<size_t>(clip.sampleRate * 0.35);
        std::vector<size_t> rises;
        for (size_t s = from; s < to; ++s)
            if (clip.samples[s - 1] < 0.0f && clip.samples[s] >= 0.0f) rises.push_back(s);
        ASSERT_GT(rises.size(), 10u) << i;
        const double period = static_cast<double>(rises.back() - rises.front()) / (rises.size() - 1);
        EXPECT_NEAR(clip.sampleRate / period, pitches[i], pitches[i] * 0.01)
            << GameSounds::kPianoNoteNames[i];
    }
}

TEST_F(Piano, AKeyJustBeforeTheStayEndsKeepsTheRiderAnotherStayAndMutedKeysStillLight) {
    OpenWithObjects(1);
    AdultCreature& adult = Adult(0);
    const double stay = piano().interactionTime;
    DropOn(adult, piano());
    ASSERT_EQ(adult.state, State::Playing);
    rt.RunSeconds(stay - 0.2 - RainbowPiano::kHopSeconds);
    GameData::SetSFXMuted(true);
    TapKey(2);
    rt.RunSeconds(RainbowPiano::kHopSeconds);
    EXPECT_TRUE(Logged(RainbowPiano::kClickLog));
    EXPECT_EQ(Playing(piano().anims.Get()), "pink_on");
    EXPECT_FALSE(piano().sound->IsPlaying());
    rt.RunSeconds(stay - 1.0);
    EXPECT_EQ(adult.state, State::Playing);
    rt.RunSeconds(1.5);
    EXPECT_EQ(adult.state, State::FreeRoam);
    EXPECT_EQ(Playing(piano().anims.Get()), RainbowPiano::kSpeakersLights);
    ExpectBackOnTheFloor(adult);

    // Now nobody plays: a key still sounds and lights at once, moves nobody, and goes out by itself.
    GameData::SetSFXMuted(false);
    const hk::Vec2 walking = adult.Object().LocalPosition();
    TapKey(5);
    EXPECT_EQ(Playing(piano().anims.Get()), "yellow_on");
    EXPECT_EQ(piano().sound->Clip(), GameSounds::Get().pianoNotes[5]);
    EXPECT_TRUE(piano().sound->IsPlaying());
    rt.RunSeconds(0.2);
    hk::test::HeadlessShot(rt, "piano_key_lit.png");
    rt.RunSeconds(RainbowPiano::kHopSeconds);
    EXPECT_EQ(adult.Object().Parent(), &Floor());
    EXPECT_LT(hk::Vec2::Distance(adult.Object().LocalPosition(), walking), 40.0f);
    rt.RunSeconds(RainbowPiano::kLitSeconds);
    EXPECT_EQ(Playing(piano().anims.Get()), RainbowPiano::kSpeakersLights);
}

// Left alone, the keys light in a wave that invites a tap, again and again; a key puts the wave off.
TEST_F(Piano, UntouchedKeysLightInAWaveEveryFewSecondsUntilOneIsTapped) {
    OpenWithObjects(1);
    const auto waves = [&](double _seconds) {
        int count = 0;
        bool wasWave = false;
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            rt.RunFrames(1);
            const bool wave = Playing(piano().anims.Get()) == RainbowPiano::kInvite;
            count += wave && !wasWave ? 1 : 0;
            wasWave = wave;
        }
        return count;
    };
    EXPECT_EQ(waves(RainbowPiano::kInviteSeconds * 3.0 + 0.1), 3);
    TapKey(1);
    EXPECT_EQ(waves(RainbowPiano::kInviteSeconds - 0.2), 0) << "a tap puts the next wave off";
    EXPECT_EQ(waves(0.4), 1);
}

TEST_F(Visits, TheRopeTurnsSkippingItsMiddleUntilTheJumpsAreDone) {
    struct Case {
        int jumpsToDo;
        int framesAtMost;
    };
    for (const Case& c : {Case{5, 60 * 20}, Case{0, 1}}) {
        SCOPED_TRACE(c.jumpsToDo);
        Reset();
        OpenWithObjects(1);
        AdultCreature& adult = Adult(0);
        SkippingRope& rope = Get<SkippingRope>("SkippingRope");
        rope.jumpsToDo = c.jumpsToDo;
        DropOn(adult, rope);
        int frames = 0;
        bool jumped = false;
        while (adult.state == State::Playing && frames < c.framesAtMost + 1) {
            ++frames;
            rt.RunFrames(1);
            auto turn = rope.anims->State().Current(0);
            if (turn && turn->AnimationName() == SkippingRope::kSkip) {
                const float t = turn->AnimationTime();
                EXPECT_FALSE(t > SkippingRope::kSkipFrom + 0.02f && t < SkippingRope::kSkipTo) << t;
            }
            jumped = jumped || Playing(adult.anims.Get()) == AdultCreature::AnimationStates::Dance7;
        }
        EXPECT_LE(frames, c.framesAtMost);
        EXPECT_EQ(adult.state, State::FreeRoam);
        EXPECT_EQ(jumped, c.jumpsToDo > 0);
        EXPECT_EQ(rope.jumps, 0);
        EXPECT_EQ(Playing(rope.anims.Get()), SkippingRope::kReady);
        ExpectBackOnTheFloor(adult);
    }
}

struct Sling : Visits {
    Slingshot& slingshot() { return Get<Slingshot>("Slingshot"); }
    SlingshotCup& cup() { return *slingshot().cup; }
    // A finger pulls the cup by _pull (floor units) and lets go.
    void Pull(hk::Vec2 _pull) {
        const hk::Vec2 at = hk::test::ScreenOf(cup().Object()) + hk::Vec2{0.0f, -20.0f};
        finger.Down(at);
        finger.DragTo(at + hk::Vec2{_pull.x, -_pull.y});
        finger.Up();
    }
};

TEST_F(Sling, APullFlingsTheRiderToTheOtherSideAndTheCupSwingsPastItsRestBeforeSettling) {
    struct Case {
        float pullX;
        float xVelocity;
        float rotationSign;
    };
    // Ending exactly above the slingshot's middle counts as a pull to the right.
    for (const Case& c :
         {Case{-220.0f, 1000.0f, -1.0f}, Case{220.0f, -1000.0f, 1.0f}, Case{0.0f, -1000.0f, 1.0f}}) {
        SCOPED_TRACE(c.pullX);
        Reset();
        OpenWithObjects(1);
        AdultCreature& adult = Adult(0);
        DropOn(adult, slingshot());
        ASSERT_EQ(adult.state, State::Playing);
        rt.RunSeconds(3.0);
        EXPECT_EQ(adult.state, State::Playing);  // it waits for the player
        const hk::Vec2 rest = cup().Object().LocalPosition();
        const float startX = adult.Object().WorldPosition().x;

        const hk::Vec2 at = hk::test::ScreenOf(cup().Object());
        finger.Down(at);
        finger.DragTo(at + hk::Vec2{c.pullX, 110.0f});
        EXPECT_EQ(cup().Object().LocalPosition(), (rest + hk::Vec2{c.pullX, -110.0f}));
        // Tilted by the angle between the pulled and the rest position, turned back for a pull to the left.
        EXPECT_FLOAT_EQ(cup().Object().LocalRotation(), c.rotationSign * cup().angle);
        EXPECT_EQ(cup().angle > 0.0f, c.pullX != 0.0f);
        EXPECT_FLOAT_EQ(adult.xVelocity, c.xVelocity);
        const hk::Vec2 pulled = cup().Object().LocalPosition();
        rt.GetRandom().ScriptInts({0});  // it may come down on another object: it walks on
        finger.Up();
        // The spring's curve bends round a point five pulls beyond the rest position.
        float farthest = 0.0f;
        for (int frame = 0; frame < 6; ++frame) {
            rt.RunFrames(1);
            const float past = (cup().Object().LocalPosition().x - rest.x) * (pulled.x > 0.0f ? -1.0f : 1.0f);
            farthest = std::max(farthest, past);
        }
        if (c.pullX != 0.0f) {
            EXPECT_GT(farthest, 100.0f);
        }
        EXPECT_EQ(cup().Object().LocalPosition(), rest);
        EXPECT_FLOAT_EQ(cup().Object().LocalRotation(), 0.0f);
        EXPECT_EQ(adult.state, State::Falling);
        ASSERT_TRUE(rt.RunUntil([&] { return adult.state == State::FreeRoam; }, 5.0));
        ExpectBackOnTheFloor(adult);
        EXPECT_GT((adult.Object().WorldPosition().x - startX) * c.xVelocity, 0.0f);
    }
}

// A far pull takes the rider in the cup out of the slingshot's area: the slingshot stays taken until the
// rider flies, and the flight to the right comes down inside the world.
TEST_F(Sling, AFarPullKeepsTheSlingshotTakenAndTheFlightLandsInsideTheWorld) {
    OpenWithObjects(2);
    AdultCreature& rider = Adult(0);
    DropOn(rider, slingshot());
    ASSERT_EQ(rider.state, State::Playing);
    const hk::Vec2 at = hk::test::ScreenOf(cup().Object());
    finger.Down(at);
    finger.DragTo(at + hk::Vec2{-600.0f, 250.0f});
    rt.RunFrames(2);
    EXPECT_EQ(slingshot().collidedObj.Get(), &rider.Object());
    EXPECT_FALSE(slingshot().Accepts(Adult(1)));
    rt.GetRandom().ScriptInts({0});  // it may come down on another object: it walks on
    finger.Up();
    float farthest = -1e9f;
    ASSERT_TRUE(rt.RunUntil(
        [&] {
            if (rider.Object().Parent() == &Floor())
                farthest = std::max(farthest, rider.Object().LocalPosition().x);
            return rider.state == State::FreeRoam;
        },
        6.0));
    EXPECT_LE(farthest, static_cast<float>(game->xDistanceRight));
    EXPECT_GT(farthest, XOf(slingshot()));
    ExpectBackOnTheFloor(rider);
    EXPECT_TRUE(slingshot().Accepts(Adult(1)));
}

// A rider left waiting in the cup is shown the pull: after a few seconds a hand goes down and away from
// the cup, again and again; the child's own pull puts it away at once, and an empty slingshot shows none.
TEST_F(Sling, AfterAFewSecondsOfWaitingAHandShowsThePullUntilTheCupIsPulled) {
    OpenWithObjects(1);
    const SlingshotHint& hint = *slingshot().hint;
    const hk::GameObject& hand = *hint.hand;
    rt.RunSeconds(SlingshotHint::kWaitSeconds + 1.0);
    EXPECT_FALSE(hint.Showing()) << "nobody in the cup";
    AdultCreature& adult = Adult(0);
    DropOn(adult, slingshot());
    ASSERT_EQ(adult.state, State::Playing);
    rt.RunSeconds(SlingshotHint::kWaitSeconds - 0.2);
    EXPECT_FALSE(hint.Showing());
    rt.RunSeconds(0.3);
    ASSERT_TRUE(hint.Showing());
    EXPECT_EQ(hand.LocalPosition(), Slingshot::kCupRest) << "the hand first rests on the cup";
    rt.RunSeconds(SlingshotHint::kTouchSeconds + SlingshotHint::kPullSeconds);
    EXPECT_TRUE(hint.Showing());
    const hk::Vec2 pulled = hand.LocalPosition() - Slingshot::kCupRest;
    EXPECT_LT(pulled.x, -100.0f);
    EXPECT_LT(pulled.y, -100.0f);
    hk::test::HeadlessShot(rt, "slingshot_pull_hint.png");
    // It goes away between showings and comes back.
    bool hidden = false, back = false;
    for (int frame = 0; frame < static_cast<int>(SlingshotHint::kCycleSeconds * 60.0f); ++frame) {
        rt.RunFrames(1);
        hidden = hidden || !hint.Showing();
        back = back || (hidden && hint.Showing());
    }
    EXPECT_TRUE(hidden && back);

    const hk::Vec2 at = hk::test::ScreenOf(cup().Object());
    finger.Down(at);
    finger.DragTo(at + hk::Vec2{-150.0f, 100.0f});
    EXPECT_FALSE(hint.Showing()) << "the child pulls now";
    rt.GetRandom().ScriptInts({0});
    finger.Up();
    ASSERT_TRUE(rt.RunUntil([&] { return adult.state == State::FreeRoam; }, 6.0));
    rt.RunSeconds(SlingshotHint::kWaitSeconds + 1.0);
    EXPECT_FALSE(hint.Showing());
}

TEST_F(Sling, APullOnAnEmptySlingshotOnlyMovesTheCupAndLetsItSpringBackStraight) {
    OpenWithObjects(1);
    PanTo(XOf(slingshot()));
    rt.RunFrames(1);
    const hk::Vec2 rest = cup().Object().LocalPosition();
    const hk::Vec2 walker = Adult(0).Object().LocalPosition();
    Pull({-150.0f, -90.0f});
    rt.RunFrames(8);
    EXPECT_EQ(cup().Object().LocalPosition(), rest);
    EXPECT_FLOAT_EQ(cup().Object().LocalRotation(), 0.0f);
    EXPECT_FALSE(cup().collidedObj);
    EXPECT_EQ(Adult(0).state, State::FreeRoam);
    EXPECT_LT(hk::Vec2::Distance(Adult(0).Object().LocalPosition(), walker), 100.0f);
}

}  // namespace
}  // namespace herd
