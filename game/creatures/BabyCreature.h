// The second form of every creature: a baby ("bairn") that is fed and grows at a tap.
#pragma once

#include "game/creatures/Creature.h"

namespace herd {

class BabyCreature : public Creature {
public:
    BabyCreature() : Creature(Form::Baby) {}
};

}  // namespace herd
