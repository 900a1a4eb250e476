// A food item of the world view: a baby bottle or adult food. Dropped on a creature of its own form it
// feeds that creature.
#pragma once

#include "game/creatures/Draggable.h"

namespace herd {

class Food : public Draggable {
public:
    enum class FoodType { Baby = 0, Adult = 1 };

    // Contacts tell food apart by this tag.
    static constexpr const char* kTag = "Food";

    FoodType foodType = FoodType::Baby;
};

}  // namespace herd
