// Vibrates the device when the player allows it (the saved "VibrationsAllowed" setting).
#pragma once

namespace Plumwick {

class PWVibrator {
public:
    static void Vibrate(float _seconds = 0.25f);
};

}  // namespace Plumwick
