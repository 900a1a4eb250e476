// The runtime's clocks. "Real time" is the unscaled clock; the runtime owns it too, so a fixed-step driver
// (tests, headless mode) makes real-time waits deterministic.
#pragma once

#include <cstdint>

namespace hk {

struct Time {
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    float deltaTime = 0.0f;          // scaled duration of this frame
    float unscaledDeltaTime = 0.0f;  // real duration of this frame
    float timeScale = 1.0f;
    float fixedDeltaTime = 1.0f / 60.0f;
    uint64_t frameCount = 0;
    bool paused = false;  // the app is in the background: no time passes
};

}  // namespace hk
