// How the creatures' speech bubbles show a time left: minutes and whole seconds, two digits each
// ("01:29"). Hours are not shown, so an hour and five minutes reads 05:00.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace herd {

inline std::string TimerText(float _seconds) {
    const long whole =
        std::isfinite(_seconds) && _seconds > 0.0f ? static_cast<long>(std::floor(_seconds)) : 0;
    char text[8];
    std::snprintf(text, sizeof text, "%02ld:%02ld", (whole / 60) % 60, whole % 60);
    return text;
}

}  // namespace herd
