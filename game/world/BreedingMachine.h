// The machine that turns the expected pair of adults into a new egg. Like the play objects it starts
// locked, is unlocked into a gift box and unpacked for good by a tap on the box.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/BreedingPairs.h"

namespace herd {

class BreedingMachine : public hk::Component {
public:
    // The progression, in order: only the pair at the saved position can breed.
    std::vector<BreedingPairs> breedingPairs;
    bool packed = true;
    hk::Ref<hk::GameObject> giftBox;
    // The visible machine, shown once unpacked.
    hk::Ref<hk::GameObject> machine;

    // Shows the gift box in place of the machine.
    void Pack();
};

}  // namespace herd
