/*
 * Turns seconds into the whole milliseconds that the platform's vibration service takes.
 */
#include "game/services/Vibrator.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/platform/Vibration.h"

namespace Plumwick {

int64_t Vibrator::Milliseconds(float _seconds) {
    const double millis = static_cast<double>(_seconds) * 1000.0;
    double whole = std::round(millis);
    // An exact half goes to the even neighbour: 0.0625 seconds is 62.5, giving 62, not 63.
    if (std::fabs(millis - std::trunc(millis)) == 0.5) whole = 2.0 * std::round(millis / 2.0);
    return static_cast<int64_t>(whole);
}

void Vibrator::Vibrate(float _seconds) {
    hk::Runtime::Current().Platform().Vibration().Vibrate(Milliseconds(_seconds));
}

}  // namespace Plumwick
