#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "tests/support/AnimFixtures.h"

namespace hk {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A state on the tiny skeleton that writes every event as "<event> <animation>".
struct AnimState : ::testing::Test {
    Log log;
    AnimationState state;
    std::vector<std::string> events;
    std::vector<Subscription> listening;

    void SetUp() override {
        state.SetLog(&log);
        state.SetData(test::TinySkeleton());
        Listen(state.start, "start");
        Listen(state.interrupt, "interrupt");
        Listen(state.end, "end");
        Listen(state.dispose, "dispose");
        Listen(state.complete, "complete");
    }
    void Listen(Event<TrackEntry&>& _event, std::string _label) {
        listening.push_back(_event.Add(
            [this, _label](TrackEntry& _e) { events.push_back(_label + " " + _e.AnimationName()); }));
    }
    void Run(float _seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(_seconds / kFrame)); ++i) state.Update(kFrame);
    }
    int Count(const std::string& _event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), _event));
    }
};

using Events = std::vector<std::string>;

TEST_F(AnimState, ReplacingRaisesInterruptEndDisposeOfTheOldThenStartOfTheNewBeforeReturning) {
    state.SetAnimation(0, "Short", true);
    EXPECT_EQ(events, Events{"start Short"});
    events.clear();

    std::string currentWhenStarted;
    const Subscription reading =
        state.start.Add([&](TrackEntry&) { currentWhenStarted = state.Current(0)->AnimationName(); });
    auto entry = state.SetAnimation(0, "Long", false);
    // Nothing has been updated: every event came from the call itself.
    EXPECT_EQ(events, (Events{"interrupt Short", "end Short", "dispose Short", "start Long"}));
    EXPECT_EQ(currentWhenStarted, "Long");
    ASSERT_TRUE(entry);
    EXPECT_EQ(state.Current(0), entry);
    EXPECT_EQ(entry->AnimationName(), "Long");
    EXPECT_FALSE(entry->Loop());
}

TEST_F(AnimState, LoopingCompletesOncePerCycleAndNonLoopingOnceThenHoldsItsLastFrame) {
    auto loop = state.SetAnimation(0, "Short", true);
    Run(3.5f);
    EXPECT_EQ(Count("complete Short"), 3);
    EXPECT_NEAR(loop->AnimationTime(), 0.5f, 1e-3f);
    state.Update(2.0f);  // one long frame passes two cycle ends
    EXPECT_EQ(Count("complete Short"), 5);

    auto once = state.SetAnimation(0, "Long", false);
    Run(5.0f);
    EXPECT_EQ(Count("complete Long"), 1);
    EXPECT_EQ(state.Current(0), once);
    EXPECT_FLOAT_EQ(once->AnimationTime(), once->AnimationEnd());
    EXPECT_GT(once->TrackTime(), once->AnimationEnd());
}

TEST_F(AnimState, TrackTimeCanBeMovedAndCycleEndsAreCountedFromThere) {
    // A jump cut: a non-looping entry skips a stretch and completes only at its true end.
    auto jump = state.SetAnimation(0, "Long", false);
    Run(0.5f);
    jump->SetTrackTime(1.9f);
    EXPECT_NEAR(jump->AnimationTime(), 1.9f, 1e-6f);
    state.Update(0.05f);
    EXPECT_EQ(Count("complete Long"), 0);
    state.Update(0.1f);
    EXPECT_EQ(Count("complete Long"), 1);

    auto loop = state.SetAnimation(0, "Short", true);
    loop->SetTrackTime(0.95f);
    state.Update(0.1f);
    EXPECT_EQ(Count("complete Short"), 1);
    EXPECT_NEAR(loop->AnimationTime(), 0.05f, 1e-4f);
    loop->SetTrackTime(-3.0f);  // nonsense is kept sane
    EXPECT_EQ(loop->TrackTime(), 0.0f);
}

// A looping entry's place in its cycle is exactly the remainder of its track time, also right at and just
// beside a cycle's end, after days of play and beyond where counting cycles loses precision.
TEST(TrackEntryWrap, IsExactlyTheRemainderOfTheTrackTime) {
    struct Case {
        float time;
        float duration;
    };
    const float tenth = 0.1f, third = 1.0f / 3.0f;
    const Case cases[] = {
        {0.0f, tenth},
        {std::nextafter(tenth, 0.0f), tenth},
        {tenth, tenth},
        {3.0f * tenth, tenth},
        {std::nextafter(7.0f * third, 0.0f), third},
        {7.0f * third, third},
        {std::nextafter(7.0f * third, 10.0f), third},
        {86400.0f * 3.0f, 1.7f},
        {1.0e9f, 0.0173f},
        {3.0e38f, 0.37f},
        {1.0e-30f, 1.0e-38f},
    };
    for (const Case& c : cases) {
        const float expected = std::fmod(c.time, c.duration);
        EXPECT_EQ(TrackEntry::Wrap(c.time, c.duration), expected) << c.time << " in cycles of " << c.duration;
    }
}

TEST_F(AnimState, ClearingTheLoopEndsTheEntryWithOneComplete) {
    auto entry = state.SetAnimation(0, "Short", true);
    Run(2.5f);
    ASSERT_EQ(Count("complete Short"), 2);
    entry->SetLoop(false);
    state.Update(kFrame);
    EXPECT_EQ(Count("complete Short"), 3);
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0f);
    Run(2.0f);
    EXPECT_EQ(Count("complete Short"), 3);

    // Cleared and moved to its track end, the entry finishes and leaves its track on the next update.
    entry = state.SetAnimation(0, "Long", true);
    events.clear();
    entry->SetLoop(false);
    entry->SetTrackTime(entry->TrackEnd());
    state.Update(kFrame);
    EXPECT_EQ(events, (Events{"complete Long", "end Long", "dispose Long"}));
    EXPECT_EQ(state.Current(0), nullptr);
}

TEST_F(AnimState, TheEmptyAnimationShowsTheSetupPoseAndLeavesTheTrackAfterItsMixDuration) {
    auto data = test::TinySkeleton();
    Skeleton skeleton(data);
    state.SetData(data);
    state.SetAnimation(0, "Short", true);
    Run(0.5f);
    events.clear();

    auto empty = state.SetEmptyAnimation(0, 0.25f);
    EXPECT_EQ(events, (Events{"interrupt Short", "end Short", "dispose Short", "start <empty>"}));
    EXPECT_EQ(empty->AnimationName(), AnimationState::kEmptyAnimationName);
    skeleton.SetToSetupPose();
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.Bones()[1].rotation, 0.0f);
    Run(0.1f);
    EXPECT_EQ(state.Current(0), empty);
    Run(0.2f);
    EXPECT_EQ(state.Current(0), nullptr);
    EXPECT_EQ(Count("end <empty>"), 1);
    EXPECT_EQ(Count("dispose <empty>"), 1);

    // With no mix at all, even a stopped clock lets it go on the next update.
    state.SetEmptyAnimation(0, 0.0f);
    state.Update(0.0f);
    EXPECT_EQ(state.Current(0), nullptr);
}

TEST_F(AnimState, UnknownNamesAndTracksAreReportedAndChangeNothing) {
    auto entry = state.SetAnimation(0, "Short", true);
    events.clear();
    EXPECT_EQ(state.SetAnimation(0, "Shrot", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Shrot", true), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "Short", true), nullptr);
    EXPECT_EQ(state.SetEmptyAnimation(AnimationState::kMaxTracks, 0.0f), nullptr);
    EXPECT_EQ(state.Current(0), entry);
    EXPECT_EQ(state.Current(99), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("Unknown animation: Shrot in skeleton tiny"));
    EXPECT_TRUE(log.Contains("Unknown animation track: -1"));

    AnimationState bare;  // no data, no log: still no crash
    EXPECT_EQ(bare.SetAnimation(0, "Short", true), nullptr);
    bare.Update(1.0f);
}

TEST_F(AnimState, ListenersThatSetAnimationsSeeEveryEventInOrder) {
    // An egg-like rule: when the one-shot ends, a dance is set and at once replaced by a bounce.
    const Subscription rule = state.complete.Add([&](TrackEntry& _e) {
        if (_e.AnimationName() != "Short") return;
        state.SetAnimation(0, "Long", true);
        state.SetAnimation(0, "Idle", true);
    });
    state.SetAnimation(0, "Short", false);
    events.clear();
    Run(1.1f);
    EXPECT_EQ(events, (Events{"complete Short", "interrupt Short", "end Short", "dispose Short", "start Long",
                              "interrupt Long", "end Long", "dispose Long", "start Idle"}));
    EXPECT_EQ(state.Current(0)->AnimationName(), "Idle");
}

TEST_F(AnimState, QueuedAnimationsStartAtTheEndOfTheCurrentCycleOrAreDisposedWhenReplaced) {
    auto first = state.SetAnimation(0, "Short", true);
    Run(0.3f);
    auto queued = state.AddAnimation(0, "Long", false);
    ASSERT_TRUE(queued);
    EXPECT_EQ(state.Current(0), first);
    events.clear();
    state.Update(0.8f);  // passes the end of the cycle by 0.1 s
    EXPECT_EQ(events,
              (Events{"complete Short", "interrupt Short", "end Short", "dispose Short", "start Long"}));
    EXPECT_EQ(state.Current(0), queued);
    EXPECT_NEAR(queued->TrackTime(), 0.1f, 1e-4f);

    state.AddAnimation(0, "Blink", true);
    events.clear();
    state.SetAnimation(0, "Idle", true);
    EXPECT_EQ(events, (Events{"dispose Blink", "interrupt Long", "end Long", "dispose Long", "start Idle"}));

    state.ClearTracks();
    EXPECT_EQ(state.Current(0), nullptr);
    EXPECT_EQ(events.back(), "dispose Idle");
}

TEST_F(AnimState, TracksPoseInOrderAndSlotVisibilityIsStepped) {
    auto data = test::TinySkeleton();
    Skeleton skeleton(data);
    state.SetData(data);
    state.SetAnimation(0, "Short", true)->SetTrackTime(0.5f);
    state.SetAnimation(1, "Blink", true)->SetTrackTime(0.1f);
    skeleton.SetToSetupPose();
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, 45.0f);
    EXPECT_FALSE(skeleton.Slots()[1].visible);
    state.Current(1)->SetTrackTime(0.3f);
    skeleton.SetToSetupPose();
    state.Apply(skeleton);
    EXPECT_TRUE(skeleton.Slots()[1].visible);

    // A skeleton of other data is left alone rather than posed with the wrong indices.
    Skeleton other(test::TinySkeleton());
    state.Apply(other);
    EXPECT_EQ(other.Bones()[1].rotation, 0.0f);
}

}  // namespace
}  // namespace hk
