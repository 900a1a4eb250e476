// What the content file says about the world: the creature kinds, the play objects and where they stand,
// the breeding progression, the world's limits and each minigame's levels. Checked when it is read, so the
// game can rely on it.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/core/BreedingPairs.h"
#include "game/core/CreatureData.h"

namespace herd {

struct Content {
    struct PlayObject {
        std::string name;  // the scene-object name, which the saved keys are built from
        std::string type;  // the kind's name (PlayObjectKinds)
        int interactionTime = 0;
        float x = 0.0f;  // along the world floor
    };
    struct Machine {
        std::string name;
        float x = 0.0f;
    };

    // Records without their templates: the scene gives each kind its three forms.
    std::vector<CreatureData> creatures;
    std::vector<PlayObject> interactableObjects;  // the bath at 0, the bed at 1
    std::vector<BreedingPairs> breedingPairs;
    Machine breedingMachine;
    // Adults pick walking targets between these x.
    int xDistanceLeft = -7000;
    int xDistanceRight = 13215;
    // What each minigame read of its own list, by its GameManager::MiniGames value: its folder knows what.
    std::vector<std::any> miniGames;

    template <class T>
    const T& MiniGame(size_t _index) const {
        return std::any_cast<const T&>(miniGames.at(_index));
    }
};

}  // namespace herd
