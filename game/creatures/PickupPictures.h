// The pictures of the things the player drags or collects, painted from shapes: the adults' food (an
// apple), the trash bag adults leave behind and the gold coin it turns into. The baby's food is its
// bottle (CreaturePictures::kBottle).
#pragma once

#include "engine/core/PictureLibrary.h"

namespace herd {

class PickupPictures {
public:
    static constexpr const char* kApple = "Apple";
    static constexpr const char* kTrashBag = "TrashBag";
    static constexpr const char* kCoin = "Coin";

    static void Register(hk::PictureLibrary& _library);
};

}  // namespace herd
