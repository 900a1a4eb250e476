/*
 * Exercises coroutine routines that components start and a test runtime drives frame by frame.
 * Small components hold the routine bodies and record progress in counters or string logs; the
 * tests start a body with StartRoutine, advance frames and compare what was recorded. A body runs
 * inside StartRoutine up to its first wait, so its effects can be checked before a frame has run.
 * The returned handle owns the routine: it is kept in a local or a member, because dropping it
 * stops the routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

struct Recorder : Component {
    std::vector<std::string>* events = nullptr;
    void Note(const std::string& _e) { events->push_back(_e); }
};

struct Counter : Component {
    int steps = 0;
    // Filled by the test from StartRoutine's result, so it is still empty during the routine's
    // first step. StopsItself uses it only after a wait for that reason.
    RoutineHandle self;
    // Has no end of its own and goes on until it is stopped. The counter rises after a wait is
    // over, so steps is the number of completed waits, 0 right after the start.
    Routine CountEvery(double _seconds, bool _real) {
        while (true) {
            if (_real)
                co_await Wait::RealSeconds(_seconds);
            else
                co_await Wait::Seconds(_seconds);
            ++steps;
        }
    }
    Routine FirstStepAtOnce() {
        ++steps;
        co_await Wait::NextFrame();
        ++steps;
    }
    // Counts 1 in its first step, then 2 and 3 in the next frame: Stop does not unwind the body at
    // the call but takes hold at the following wait.
    Routine StopsItself() {
        ++steps;
        co_await Wait::NextFrame();
        ++steps;
        self.Stop();
        ++steps;  // runs on to its next wait
        co_await Wait::NextFrame();
        ++steps;  // never reached
    }
};

TEST(Routine, FirstStepRunsAtOnceAndNextFrameWaitsOneFrame) {
    test::TestRuntime rt;
    auto& c = rt.CreateObject("o").AddComponent<Counter>();
    const RoutineHandle h = c.StartRoutine(c.FirstStepAtOnce());
    EXPECT_EQ(c.steps, 1);
    // The second step runs off the end of the body, so the routine is over in this frame and the
    // runtime no longer counts it.
    rt.RunFrames(1);
    EXPECT_EQ(c.steps, 2);
    EXPECT_EQ(rt.Routines().Count(), 0u);
}

TEST(Routine, GameTimeWaitsFollowTheScaleAndRealTimeWaitsDoNot) {
    test::TestRuntime rt;
    auto& game = rt.CreateObject("game").AddComponent<Counter>();
    auto& real = rt.CreateObject("real").AddComponent<Counter>();
    const RoutineHandle gameCount = game.StartRoutine(game.CountEvery(4.0, false));
    const RoutineHandle realCount = real.StartRoutine(real.CountEvery(4.0, true));
    // One frame short of the four seconds at 60 frames a second, so neither wait may be over yet.
    rt.RunFrames(239);
    EXPECT_EQ(game.steps, 0);
    EXPECT_EQ(real.steps, 0);
    rt.RunFrames(1);  // a four-second wait takes exactly 240 frames
    EXPECT_EQ(game.steps, 1);
    EXPECT_EQ(real.steps, 1);

    rt.SetTimeScale(0.5f);
    // At half scale 240 frames are four real seconds but only two game seconds: the real wait ends
    // again while the game wait is halfway. The next 240 frames bring its other two seconds.
    rt.RunFrames(240);
    EXPECT_EQ(game.steps, 1);
    EXPECT_EQ(real.steps, 2);
    rt.RunFrames(240);
    EXPECT_EQ(game.steps, 2);

    rt.SetTimeScale(0.0f);
    // Game time stands still now. The real counter reached 3 in the 720 frames so far, and twenty
    // seconds hold five more waits of four, which makes 8.
    rt.RunSeconds(20);
    EXPECT_EQ(game.steps, 2);
    EXPECT_EQ(real.steps, 8);
}

struct OrderProbe : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update " + Object().Name()); }
    Routine AtEnd() {
        co_await Wait::EndOfFrame();
        log->push_back("end of frame");
        co_await Wait::NextFrame();
        log->push_back("next frame");
    }
};

TEST(Routine, EndOfFrameRunsAfterEveryUpdate) {
    std::vector<std::string> log;
    test::TestRuntime rt;
    auto& a = rt.CreateObject("a").AddComponent<OrderProbe>();
    auto& b = rt.CreateObject("b").AddComponent<OrderProbe>();
    // Update writes through log without a null check, so both pointers must be set before the
    // first frame runs.
    a.log = b.log = &log;
    rt.RunFrames(1);
    // Drops what the warm-up frame logged, so the list below starts with the routine's own first
    // frame.
    log.clear();
    // Started between frames, so its end-of-frame wait is over at the end of the very next frame.
    // The following wait then ends after that later frame's updates, which puts "next frame" last.
    const RoutineHandle h = a.StartRoutine(a.AtEnd());
    rt.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"update a", "update b", "end of frame", "update a", "update b",
                                             "next frame"}));
}

struct EndOfFrameCounter : Component {
    int ends = 0;
    RoutineHandle counting;
    Routine EveryEndOfFrame() {
        while (true) {
            co_await Wait::EndOfFrame();
            ++ends;
        }
    }
    // Starts the counting routine from within the end-of-frame pass. The new routine at once
    // begins a wait for the end of a frame, and the pass still running must not satisfy it.
    Routine StartsCountingAtTheEndOfTheFrame() {
        co_await Wait::EndOfFrame();
        counting = StartRoutine(EveryEndOfFrame());
    }
};

// A wait for the end of a frame begun in that frame's end-of-frame pass is over at the next frame's pass,
// whether the routine waits again or is started there.
TEST(Routine, EndOfFrameWaitsBegunAtTheEndOfAFrameEndAtTheNextOne) {
    test::TestRuntime rt;
    auto& c = rt.CreateObject("o").AddComponent<EndOfFrameCounter>();
    const RoutineHandle starter = c.StartRoutine(c.StartsCountingAtTheEndOfTheFrame());
    // The starter resumes at the end of this frame and leaves the counter waiting, so ends is
    // still 0. The next frame makes it 1 and three more make it 4.
    rt.RunFrames(1);
    ASSERT_TRUE(c.counting.Running());
    EXPECT_EQ(c.ends, 0);
    rt.RunFrames(1);
    EXPECT_EQ(c.ends, 1);
    rt.RunFrames(3);
    EXPECT_EQ(c.ends, 4);
}

TEST(Routine, StoppingFromInsideRunsToTheNextWaitOnly) {
    test::TestRuntime rt;
    auto& c = rt.CreateObject("o").AddComponent<Counter>();
    // The handle is stored only once StartRoutine has returned, which is after the first step.
    // Stopping in that first step would act on an empty handle.
    c.self = c.StartRoutine(c.StopsItself());
    ASSERT_TRUE(c.self.Running());
    rt.RunFrames(3);
    EXPECT_EQ(c.steps, 3);
    EXPECT_FALSE(c.self.Running());
    EXPECT_EQ(rt.Routines().Count(), 0u);
}

TEST(Routine, DisablingTheOwnerStopsItsRoutinesForGood) {
    test::TestRuntime rt;
    auto& obj = rt.CreateObject("o");
    auto& c = obj.AddComponent<Counter>();
    // A wait of zero seconds still takes a frame, so two frames give two steps instead of a loop
    // that never yields.
    RoutineHandle h = c.StartRoutine(c.CountEvery(0.0, false));
    rt.RunFrames(2);
    EXPECT_EQ(c.steps, 2);
    obj.SetActive(false);
    EXPECT_FALSE(h.Running());
    rt.RunFrames(2);
    // Enabling the owner again does not bring the routine back: it was stopped, not paused, and
    // steps stays at 2.
    obj.SetActive(true);
    rt.RunFrames(2);
    EXPECT_EQ(c.steps, 2);

    // A disabled component refuses new routines.
    c.SetEnabled(false);
    EXPECT_FALSE(c.StartRoutine(c.CountEvery(0.0, false)).Running());
}

TEST(Routine, WaitUntilChecksFromTheNextFrame) {
    test::TestRuntime rt;
    auto& c = rt.CreateObject("o").AddComponent<Counter>();
    bool open = true;
    // Takes its data as parameters and captures nothing: a coroutine keeps its parameters in its
    // own frame, while captures would stay in the lambda object. The references still need c and
    // open to outlive the routine.
    auto body = [](Counter& _c, bool& _open) -> Routine {
        co_await Wait::Until([&_open] { return _open; });
        ++_c.steps;
    };
    const RoutineHandle h = c.StartRoutine(body(c, open));
    // The condition is true from the outset, yet the body has not gone past the wait: it is first
    // asked on the next frame.
    EXPECT_EQ(c.steps, 0);
    rt.RunFrames(1);
    EXPECT_EQ(c.steps, 1);
}

struct Starter : Component {
    int childSteps = 0;
    RoutineHandle other;
    Routine Child() {
        while (true) {
            co_await Wait::NextFrame();
            ++childSteps;
        }
    }
    Routine Parent() {
        // The child runs to its first wait inside this call, before the parent begins its own. It
        // is therefore ahead of the parent when both resume in a frame.
        other = StartRoutine(Child());
        co_await Wait::NextFrame();
        co_await Wait::NextFrame();
        other.Stop();
    }
};

TEST(Routine, ARoutineMayStartAndStopAnother) {
    test::TestRuntime rt;
    auto& s = rt.CreateObject("o").AddComponent<Starter>();
    const RoutineHandle h = s.StartRoutine(s.Parent());
    rt.RunFrames(5);
    // The child was resumed on frames 1 and 2; the parent stopped it on frame 2 after the child ran.
    EXPECT_EQ(s.childSteps, 2);
    EXPECT_EQ(rt.Routines().Count(), 0u);
}

// Counts how many of a routine's locals were destroyed.
struct Local {
    // Points at a counter in the component, which has to outlive the routine holding this object.
    int* destroyed;
    ~Local() { ++*destroyed; }
};

struct Nester : Component {
    std::vector<std::string> log;
    int destroyed = 0;
    // Declared last and so destroyed first: a routine still held at that moment can count its
    // locals while destroyed and log exist.
    RoutineHandle handle;
    // Takes the name by value so that the coroutine frame owns a copy. A reference to the caller's
    // temporary would dangle after the first wait.
    Routine Forever(std::string _name) {
        const Local local{&destroyed};
        while (true) {
            co_await Wait::NextFrame();
            log.push_back(_name);
        }
    }
    // With _frames at 0 the loop body never runs, so the routine ends within its first step and
    // the one awaiting it carries on without losing a frame.
    Routine Frames(std::string _name, int _frames) {
        const Local local{&destroyed};
        for (int i = 0; i < _frames; ++i) co_await Wait::NextFrame();
        log.push_back(_name + " ends");
    }
    Routine Outer() {
        const Local local{&destroyed};
        co_await Frames("inner", 2);
        log.push_back("outer goes on");
        co_await Frames("at once", 0);  // ended in its first step: no wait at all
        log.push_back("outer again");
        co_await Forever("inner");
    }
};

TEST(Routine, DroppingOrReassigningTheHandleStopsTheRoutineAndFreesItsLocals) {
    const std::vector<std::string> ways = {"dropped", "reassigned", "moved over"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        test::TestRuntime rt;
        auto& n = rt.CreateObject("o").AddComponent<Nester>();
        n.handle = n.StartRoutine(n.Forever("first"));
        rt.RunFrames(1);
        if (way == "dropped") {
            n.handle = {};
        } else if (way == "reassigned") {
            // The right side is evaluated first, so the second routine is already running when the
            // assignment stops the first.
            n.handle = n.StartRoutine(n.Forever("second"));
        } else {
            RoutineHandle other = n.StartRoutine(n.Forever("second"));
            // Moving leaves other empty. Its destruction at the end of this block must not stop
            // the second routine, as the final count of 1 confirms.
            n.handle = std::move(other);
        }
        // The first routine's local is gone as soon as the handle changes, without waiting for a
        // frame.
        EXPECT_EQ(n.destroyed, 1);
        rt.RunFrames(1);
        EXPECT_EQ(n.log.front(), "first");
        EXPECT_EQ(n.log.back(), way == "dropped" ? "first" : "second");
        EXPECT_EQ(rt.Routines().Count(), way == "dropped" ? 0u : 1u);
    }
}

TEST(Routine, AnAwaitedRoutineRunsToItsEndAndStopsWithTheOneAwaitingIt) {
    test::TestRuntime rt;
    auto& n = rt.CreateObject("o").AddComponent<Nester>();
    n.handle = n.StartRoutine(n.Outer());
    rt.RunFrames(1);
    EXPECT_TRUE(n.log.empty());
    rt.RunFrames(1);  // the outer routine goes on in the frame the inner one ends
    EXPECT_EQ(n.log,
              (std::vector<std::string>{"inner ends", "outer goes on", "at once ends", "outer again"}));
    // One local from each of the two finished Frames calls. Outer's own local and that of the
    // running Forever are still alive, and they bring the count to 4 when the handle is dropped.
    EXPECT_EQ(n.destroyed, 2);
    rt.RunFrames(1);
    EXPECT_EQ(n.log.back(), "inner");

    n.handle = {};  // stops the inner routine too, innermost locals first
    EXPECT_EQ(n.destroyed, 4);
    const size_t heard = n.log.size();
    rt.RunFrames(2);
    EXPECT_EQ(n.log.size(), heard);
    EXPECT_EQ(rt.Routines().Count(), 0u);

    // Disabling the owner stops an outer routine and the one it awaits alike.
    n.handle = n.StartRoutine(n.Outer());
    n.SetEnabled(false);
    // The restarted Outer was waiting inside its first Frames call, so two more locals are
    // destroyed: 4 + 2 = 6.
    EXPECT_EQ(n.destroyed, 6);
    EXPECT_FALSE(n.handle.Running());
}

}  // namespace
}  // namespace hk
