// The second form of every creature: a baby ("bairn") that is fed and grows at a tap.
#pragma once

#include "game/creatures/Creature.h"

namespace herd {

class BabyCreature : public Creature {
public:
    // Contacts tell the forms apart by this tag.
    static constexpr const char* kTag = "BabyCreature";

    BabyCreature() : Creature(Form::Baby) {}
};

}  // namespace herd
