// The breeding machine's pictures: the heart on its breed button, and for the hint a portrait of every
// kind's adult and egg, each painted from its skeleton in the kind's own coat.
#pragma once

#include <string>
#include <vector>

#include "engine/core/PictureLibrary.h"
#include "game/content/WorldLooks.h"
#include "game/core/BreedingPairs.h"
#include "game/core/CreatureData.h"

namespace herd {

class BreedingPictures {
public:
    static constexpr const char* kBreedHeart = "BreedHeart";

    // "AdultPortrait3" and "EggPortrait3" for kind 3.
    static std::string AdultPortrait(int _kind);
    static std::string EggPortrait(int _kind);
    // The progression with each pair's hint pictures named after its kinds.
    static std::vector<BreedingPairs> WithPortraits(std::vector<BreedingPairs> _pairs);

    static void Register(hk::PictureLibrary& _library, const WorldLooks& _looks,
                         const std::vector<CreatureData>& _kinds);
};

}  // namespace herd
