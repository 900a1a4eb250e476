// Lays out Cloud Jumper's two panels: the play panel with its jump buttons under the thumbs, and the
// result card.
#pragma once

#include <memory>

#include "engine/anim/SkeletonData.h"

namespace herd {

class MenuCloudJump;
class MenuCloudJumpEnd;

class CloudJumperLayout {
public:
    static void Build(MenuCloudJump& _menu);
    static void BuildEnd(MenuCloudJumpEnd& _menu);
    // The creature that cheers or sleeps on the result card.
    static void AddEndCreature(MenuCloudJumpEnd& _menu, std::shared_ptr<const hk::SkeletonData> _adult);
};

}  // namespace herd
