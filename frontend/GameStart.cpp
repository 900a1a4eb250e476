/*
 * Hands the runtime and the two configured files to the game's scenes, and turns a returned
 * refusal into false with its text.
 */
#include "frontend/GameStart.h"

#include "game/content/GameScenes.h"

namespace hk {

bool StartGame(Runtime& _runtime, const AppOptions& _options, std::string& _error) {
    if (auto refusal = herd::GameScenes::Open(_runtime, _options.contentFile, _options.settingsFile)) {
        _error = *refusal;
        return false;
    }
    return true;
}

}  // namespace hk
