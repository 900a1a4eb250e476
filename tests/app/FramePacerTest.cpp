#include <gtest/gtest.h>

#include "frontend/FramePacer.h"

namespace hk {
namespace {

TEST(FramePacer, FeedsTheWallClockButCapsAStall) {
    FramePacer pacer;
    pacer.Reset(10.0);
    EXPECT_NEAR(pacer.NextDelta(10.016), 0.016, 1e-9);
    EXPECT_NEAR(pacer.NextDelta(10.050), 0.034, 1e-9);
    EXPECT_DOUBLE_EQ(pacer.NextDelta(13.0), FramePacer::kMaxFrameSeconds);  // a breakpoint, a dragged window
    EXPECT_DOUBLE_EQ(pacer.NextDelta(12.0), 0.0);                           // a clock that went back
}

TEST(FramePacer, WaitsForTheTargetRateAndDoesNotRushAfterALateFrame) {
    struct Case {
        int fps;
        double period;
    };
    for (const Case& c : {Case{60, 1.0 / 60}, Case{30, 1.0 / 30}, Case{0, 1.0 / 60}, Case{-5, 1.0 / 60}}) {
        FramePacer pacer;
        pacer.Reset(0.0);
        // A frame that took 5 ms waits out the rest of its period.
        EXPECT_NEAR(pacer.WaitAfterFrame(0.005, c.fps), c.period - 0.005, 1e-9) << c.fps;
        // One that ran a second late starts the next at once and keeps the rhythm from there.
        EXPECT_DOUBLE_EQ(pacer.WaitAfterFrame(1.0 + 2 * c.period, c.fps), 0.0);
        EXPECT_NEAR(pacer.WaitAfterFrame(1.0 + 2 * c.period, c.fps), c.period, 1e-9);
    }
}

TEST(FramePacer, APresentThatWaitedForTheDisplayLeavesOnlyAFloorAboveTheRate) {
    FramePacer pacer;
    pacer.Reset(0.0);
    // The display paced this frame: the pacer would only stop a run far above 60 from spinning.
    const double floor = pacer.WaitAfterFrame(0.001, 60, true);
    EXPECT_GT(floor, 0.0);
    EXPECT_LT(floor + 0.001, 1.0 / 60);
    EXPECT_GT(floor + 0.001, 1.0 / 70);
}

}  // namespace
}  // namespace hk
