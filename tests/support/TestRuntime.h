// A runtime on the fixed 1/60 s step with helpers to run frames and seconds.
#pragma once

#include <cmath>
#include <functional>

#include "engine/core/Runtime.h"

namespace hk::test {

inline constexpr double kStep = 1.0 / 60.0;

class TestRuntime : public Runtime {
public:
    // Runs after every frame the helpers run. A test whose game hands work to another thread (the house
    // advert's worker) waits here for that thread to be done with what the frame gave it, so its news
    // arrives at the next frame however busy the machine is.
    std::function<void()> afterFrame;

    void RunFrames(int _frames) {
        for (int i = 0; i < _frames; ++i) Step();
    }
    // Runs as many fixed frames as the given real seconds take.
    void RunSeconds(double _seconds) { RunFrames(static_cast<int>(std::lround(_seconds / kStep))); }
    // Runs frames until the condition holds or the limit passes; returns whether it held.
    template <class F>
    bool RunUntil(F&& _condition, double _maxSeconds = 60.0) {
        const int limit = static_cast<int>(std::lround(_maxSeconds / kStep));
        for (int i = 0; i < limit; ++i) {
            if (_condition()) return true;
            Step();
        }
        return _condition();
    }

private:
    void Step() {
        Frame(kStep);
        if (afterFrame) afterFrame();
    }
};

}  // namespace hk::test
