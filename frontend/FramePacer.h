// Turns the wall clock into frame durations for the runtime: a stall (a breakpoint, a window being
// dragged) counts as one short frame instead of a leap, and frames start no faster than the target rate.
#pragma once

namespace hk {

class FramePacer {
public:
    static constexpr double kMaxFrameSeconds = 0.1;

    // Starts counting from _now (seconds on any steady clock).
    void Reset(double _now);
    // The duration to feed the runtime for the frame starting at _now.
    double NextDelta(double _now);
    // How long to wait after a frame, so frames start _targetFps times a second. Falls back to 60 for
    // a rate that makes no sense; a frame that ran late moves the schedule instead of rushing to catch up.
    // When _presentWaited (the frame was presented in step with the display), the display paces the frames
    // and the pacer only keeps a floor a little above the rate, so it never makes a frame miss its refresh.
    double WaitAfterFrame(double _now, int _targetFps, bool _presentWaited = false);

private:
    double last_ = 0.0;
    double nextStart_ = 0.0;
    bool started_ = false;
};

}  // namespace hk
