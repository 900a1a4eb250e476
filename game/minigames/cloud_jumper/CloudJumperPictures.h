// Cloud Jumper's pictures, painted as vector shapes: the four clouds (a white solid one, a cracked
// damaged one, a stormy broken one and a see-through thin one), the puffs that fall off a collapsing
// cloud, the gift of a last row and the two jump arrows.
#pragma once

#include "engine/core/PictureLibrary.h"

namespace herd {

class CloudJumperPictures {
public:
    static constexpr const char* kSolid = "CJCloudSolid";
    static constexpr const char* kDamaged = "CJCloudDamaged";
    static constexpr const char* kBroken = "CJCloudBroken";
    static constexpr const char* kThin = "CJCloudThin";
    static constexpr const char* kPuff = "CJPuff";
    static constexpr const char* kGift = "CJGift";
    static constexpr const char* kJumpLeft = "CJJumpLeft";
    static constexpr const char* kJumpRight = "CJJumpRight";
    static constexpr const char* kAgain = "CJAgain";
    static constexpr const char* kNext = "CJNext";
    static constexpr hk::Vec2 kCloudSize{300.0f, 200.0f};
    static constexpr hk::Vec2 kPuffSize{110.0f, 90.0f};
    static constexpr hk::Vec2 kGiftSize{120.0f, 120.0f};
    static constexpr hk::Vec2 kArrowSize{200.0f, 200.0f};

    static void Register(hk::PictureLibrary& _pictures);
};

}  // namespace herd
