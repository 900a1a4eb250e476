// The first form of every creature: an egg that counts down before it may hatch.
#pragma once

#include "game/creatures/Creature.h"

namespace herd {

class EggCreature : public Creature {
public:
    // Contacts tell the forms apart by this tag.
    static constexpr const char* kTag = "EggCreature";

    EggCreature() : Creature(Form::Egg) {}

    // Seconds the countdown lasts; preset from the record's hatch time.
    float timeToHatch = 0.0f;
};

}  // namespace herd
