/*
 * Forwards the duration unchanged when the setting allows it, and otherwise does nothing.
 */
#include "game/services/PWVibrator.h"

#include "game/core/GameData.h"
#include "game/services/Vibrator.h"

namespace Plumwick {

void PWVibrator::Vibrate(float _seconds) {
    if (herd::GameData::VibrationsAllowed()) Vibrator::Vibrate(_seconds);
}

}  // namespace Plumwick
