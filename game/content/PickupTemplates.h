// The things the player drags or collects, built in code: the world view's two food items, and the
// templates of the trash adults drop and of the coin each trash item turns into. Each is tagged for the
// creatures' contacts, carries a box trigger volume, and is far bigger to the touch than a grown-up needs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/creatures/Food.h"

namespace herd {

class PickupTemplates {
public:
    // Scene-object names the game and its tests find things by.
    static constexpr const char* kBabyFoodName = "BabyFood";
    static constexpr const char* kAdultFoodName = "AdultFood";
    static constexpr const char* kTrashName = "Trash";
    static constexpr const char* kCoinName = "Coin";
    static constexpr const char* kTouchAreaName = "TouchArea";
    // What a finger may land on around a trash item or a coin, in canvas units of the floor.
    static constexpr hk::Vec2 kTouchSize{170.0f, 170.0f};

    // A food item on an interface panel, resting with its top-right corner at _restCorner (relative to
    // the panel's centre). It is built hidden: the world view shows it once a creature of its form exists.
    static Food& AddFood(hk::GameObject& _panel, Food::FoodType _type, hk::Vec2 _restCorner);
    // What an adult may drop after a meal, each turning into Coin() when tapped.
    static std::vector<hk::Template> Trash();
    static hk::Template Coin();
};

}  // namespace herd
