// The rewarded video advert of the ad manager: what a watched advert can be for.
#pragma once

#include <cstdint>

namespace Plumwick {

class PWRewarded {
public:
    enum class RewardType : int32_t { none = 0, skipAd = 1, coins30 = 2, cloudJumpRevive = 3 };
};

}  // namespace Plumwick
