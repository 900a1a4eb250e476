#include "game/world/BreedingMachine.h"

namespace herd {

void BreedingMachine::Pack() {
    packed = true;
    if (giftBox) giftBox->SetActive(true);
    if (machine) machine->SetActive(false);
}

}  // namespace herd
