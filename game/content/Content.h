// What the content file says about the world: the creature kinds, the play objects and where they stand,
// the breeding progression and the world's limits. Checked when it is read, so the game can rely on it.
#pragma once

#include <string>
#include <vector>

#include "game/core/CreatureData.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/world/BreedingPairs.h"
#include "game/world/InteractableObject.h"

namespace herd {

struct Content {
    struct PlayObject {
        std::string name;  // the scene-object name, which the saved keys are built from
        InteractableObject::Type type = InteractableObject::Type::Bed;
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
    std::vector<CloudJumper::Level> cloudJumperLevels;  // finite levels, then the endless one
    // Adults pick walking targets between these x.
    int xDistanceLeft = -7000;
    int xDistanceRight = 13215;
    std::vector<DanceBattle::Level> danceBattleLevels;
};

}  // namespace herd
