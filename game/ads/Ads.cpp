/*
 * Makes the ad manager on first use and hands out the same one afterwards.
 */
#include "game/ads/Ads.h"

#include "engine/core/Runtime.h"
#include "game/ads/AdManager.h"

namespace Plumwick {

Ads::AdManager& Ads::AdsInstance() {
    Ads& holder = Instance();
    if (!holder.adInstance) {
        hk::GameObject& object = hk::Runtime::Current().CreateObject(holder.settings.adManagerObjectName);
        holder.adInstance = object.AddComponent<AdManager>();
    }
    AdManager& manager = *holder.adInstance;
    // Repeated on each access, so a changed name in the settings reaches an existing object.
    manager.Object().SetName(holder.settings.adManagerObjectName);
    return manager;
}

}  // namespace Plumwick
