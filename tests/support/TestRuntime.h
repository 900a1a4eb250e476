// A runtime on the fixed 1/60 s step with helpers to run frames and seconds.
#pragma once

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Runtime.h"

namespace hk::test {

inline constexpr double kStep = 1.0 / 60.0;

class TestRuntime : public Runtime {
public:
    void RunFrames(int _frames) {
        for (int i = 0; i < _frames; ++i) Frame(kStep);
    }
    // Runs as many fixed frames as the given real seconds take.
    void RunSeconds(double _seconds) { RunFrames(static_cast<int>(std::lround(_seconds / kStep))); }
    // Runs frames until the condition holds or the limit passes; returns whether it held.
    template <class F>
    bool RunUntil(F&& _condition, double _maxSeconds = 60.0) {
        const int limit = static_cast<int>(std::lround(_maxSeconds / kStep));
        for (int i = 0; i < limit; ++i) {
            if (_condition()) return true;
            Frame(kStep);
        }
        return _condition();
    }
    // As RunUntil, for what another thread answers (the house advert's worker): the frames run far faster
    // than real time, so each one also leaves that thread a moment to run, or a busy machine would let the
    // limit pass before the answer is posted.
    template <class F>
    bool RunUntilAnswered(F&& _condition, double _maxSeconds) {
        const int limit = static_cast<int>(std::lround(_maxSeconds / kStep));
        for (int i = 0; i < limit; ++i) {
            if (_condition()) return true;
            Frame(kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return _condition();
    }
};

}  // namespace hk::test
