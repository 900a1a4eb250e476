// The templates of the trash adults drop and of the coin each trash item turns into: each lies on the
// world floor, tagged for the adults' contacts, with a box trigger volume, and is far bigger to the touch
// than a grown-up needs. (The world view's food items are laid out with the world view.)
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace herd {

class PickupTemplates {
public:
    // Scene-object names the game and its tests find things by.
    static constexpr const char* kTrashName = "Trash";
    static constexpr const char* kCoinName = "Coin";
    static constexpr const char* kTouchAreaName = "TouchArea";
    // What a finger may land on around a trash item or a coin, in canvas units of the floor.
    static constexpr hk::Vec2 kTouchSize{170.0f, 170.0f};

    // What an adult may drop after a meal, each turning into Coin() when tapped.
    static std::vector<hk::Template> Trash();
    static hk::Template Coin();
};

}  // namespace herd
