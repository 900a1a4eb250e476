// The last form of every creature: an adult that roams the world.
#pragma once

#include "game/creatures/Creature.h"

namespace herd {

class AdultCreature : public Creature {
public:
    // Contacts tell the forms apart by this tag.
    static constexpr const char* kTag = "AdultCreature";
    static constexpr const char* kFormName = "Adult";

    AdultCreature() : Creature(Form::Adult) {}

protected:
    void Start() override;
};

}  // namespace herd
