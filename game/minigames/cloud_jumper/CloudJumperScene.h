// Builds Cloud Jumper's part of the main scene, hidden until it is played: the scrolling space with the
// rows' parent and the creature with its body and contact box, and the row template of five clouds, each
// with its four looks, its coin, its gift and the six pieces that fall off when it gives way.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"

namespace herd {

class CloudJumperScene {
public:
    static constexpr const char* kMoveSpaceName = "MoveSpace";
    static constexpr const char* kLayersName = "Layers";
    static constexpr const char* kCreatureName = "Creature";
    static constexpr const char* kSkeletonName = "Skeleton";
    static constexpr const char* kCloudName = "Cloud";
    // The creature's feet, a cloud and a row: small enough boxes that the creature rests in one cloud and
    // one row at a time.
    static constexpr hk::Vec2 kCreatureBox{60.0f, 60.0f};
    static constexpr hk::Vec2 kCloudBox{240.0f, 120.0f};
    static constexpr hk::Vec2 kLayerBox{1920.0f, 120.0f};

    // The root object, named _name, as a hidden child of _parent.
    static CloudJumper& Build(hk::GameObject& _parent, const char* _name,
                              std::vector<CloudJumper::Level> _levels,
                              std::shared_ptr<const hk::SkeletonData> _creature);
};

}  // namespace herd
