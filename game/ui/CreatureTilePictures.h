// The shop's pictures of each creature kind: its egg and its adult in every coat, drawn from the
// creatures' own skeletons at rest, shrunk to fit a tile. A child knows the creature at a glance.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/PictureLibrary.h"
#include "game/core/CreatureData.h"

namespace herd {

class CreatureTilePictures {
public:
    static constexpr const char* kEggPrefix = "TileEgg";
    static constexpr const char* kAdultPrefix = "TileAdult";
    static constexpr hk::Vec2 kSize{280.0f, 280.0f};

    // One egg and one adult picture per skin of the skeletons (missing skeletons register nothing).
    static void Register(hk::PictureLibrary& _pictures, std::shared_ptr<const hk::SkeletonData> _egg,
                         std::shared_ptr<const hk::SkeletonData> _adult);
    // "TileEggC3" for the egg in coat C3.
    static std::string EggPicture(CreatureData::SkinNames _skin);
    static std::string AdultPicture(CreatureData::SkinNames _skin);
};

}  // namespace herd
