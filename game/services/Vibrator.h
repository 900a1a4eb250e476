// The bridge to the device's vibration motor (the platform's Vibration service).
#pragma once

#include <cstdint>

namespace Plumwick {

class Vibrator {
public:
    // Asks the motor for _seconds, in whole milliseconds rounded to the nearest (halves to even).
    static void Vibrate(float _seconds = 0.25f);
    static int64_t Milliseconds(float _seconds);
};

}  // namespace Plumwick
