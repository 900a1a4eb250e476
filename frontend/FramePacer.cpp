#include "frontend/FramePacer.h"

#include <algorithm>

namespace hk {

void FramePacer::Reset(double _now) {
    last_ = _now;
    nextStart_ = _now;
    started_ = true;
}

double FramePacer::NextDelta(double _now) {
    if (!started_) Reset(_now);
    const double delta = std::clamp(_now - last_, 0.0, kMaxFrameSeconds);
    last_ = _now;
    return delta;
}

double FramePacer::WaitAfterFrame(double _now, int _targetFps, bool _presentWaited) {
    if (!started_) Reset(_now);
    // A floor an eighth above the display's rate: a refresh that came a little early is not waited past.
    constexpr double kVsyncFloor = 8.0 / 9.0;
    const double period =
        (_presentWaited ? kVsyncFloor : 1.0) / (_targetFps > 0 && _targetFps <= 1000 ? _targetFps : 60);
    nextStart_ += period;
    if (nextStart_ < _now) nextStart_ = _now;  // late: start the next frame now and keep the rhythm from here
    return nextStart_ - _now;
}

}  // namespace hk
