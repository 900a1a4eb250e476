#include "game/services/PWVibrator.h"

#include "engine/core/Runtime.h"
#include "game/services/Vibrator.h"

namespace Plumwick {

namespace {
constexpr const char* kVibrationsAllowedKey = "VibrationsAllowed";
bool VibrationsAllowed() {
    return hk::Runtime::Active()->Platform().Store().GetInt(kVibrationsAllowedKey) == 1;
}
}  // namespace

void PWVibrator::Vibrate(float _seconds) {
    if (VibrationsAllowed()) Vibrator::Vibrate(_seconds);
}

}  // namespace Plumwick
