// One step of the breeding progression: the two kinds of parent it takes and the kind of egg it gives,
// with the pictures the machine's hint shows. Kinds are indices into the game manager's creature records.
#pragma once

#include <string>

namespace herd {

struct BreedingPairs {
    // Set once the pair has bred in this run of the game; never saved.
    bool bred = false;
    int creatureA = 0;
    std::string creatureASprite;  // names in the picture library
    int creatureB = 0;
    std::string creatureBSprite;
    int eggType = 0;
    std::string eggSprite;
};

}  // namespace herd
