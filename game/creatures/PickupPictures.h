// The pictures of what the player collects in the world, painted from shapes: the trash bag adults leave
// behind and the shiny gold coin it turns into.
#pragma once

#include "engine/core/PictureLibrary.h"

namespace herd {

class PickupPictures {
public:
    static constexpr const char* kTrashBag = "TrashBag";
    static constexpr const char* kCoin = "Coin";

    static void Register(hk::PictureLibrary& _library);
};

}  // namespace herd
