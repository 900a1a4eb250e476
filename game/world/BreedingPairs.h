// One step of the breeding progression: the two kinds of parent it takes and the kind of egg it gives.
// Kinds are indices into the game manager's creature records.
#pragma once

namespace herd {

struct BreedingPairs {
    // Set once the pair has bred in this run of the game; never saved.
    bool bred = false;
    int creatureA = 0;
    int creatureB = 0;
    int eggType = 0;
};

}  // namespace herd
