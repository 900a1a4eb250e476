// The holder of the ad manager: the advert ids of the settings file, and the one ad manager, made on its
// own scene object the first time it is asked for. The holder lives in the main scene; the manager is
// reached through it from the runtime, never through a process-wide static.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/Settings.h"
#include "game/core/Singleton.h"

namespace Plumwick {

class Ads : public herd::Singleton<Ads> {
public:
    enum class CreationStatus : int32_t { NotCreated = 0, InProgress = 1, Created = 2 };
    class AdManager;

    // Set on the scene: the ids and the manager's object name come from here.
    herd::Settings settings;

    // The ad manager, made when there is none yet (or the last one was destroyed). Every access gives its
    // object the name of the settings.
    static AdManager& AdsInstance();

private:
    hk::Ref<AdManager> adInstance;
};

}  // namespace Plumwick
