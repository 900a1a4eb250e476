#include "game/creatures/AdultCreature.h"

namespace herd {

void AdultCreature::Start() {
    Rename(kFormName);
    Creature::Start();
}

void AdultCreature::SetStatus(State _state) {
    state = _state;
    statusChanged.Raise(_state);
}

}  // namespace herd
