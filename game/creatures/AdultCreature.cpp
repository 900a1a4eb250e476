#include "game/creatures/AdultCreature.h"

namespace herd {

void AdultCreature::Start() {
    Rename(kFormName);
    Creature::Start();
}

}  // namespace herd
