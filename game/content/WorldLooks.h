// The skeletons the world's things are drawn with, read once when the game opens: the gift box, the
// breeding machine, the adult and egg that the machine's hint pictures show, and every file that a
// registered play-object kind names.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "game/world/PlayObjectKind.h"

namespace herd {

struct WorldLooks : PlayObjectLooks {
    static constexpr const char* kGiftBoxFile = "gift_box";
    static constexpr const char* kBreedingMachineFile = "breeding_machine";
    static constexpr const char* kAdultFile = "adult";
    static constexpr const char* kEggFile = "egg";

    using Data = std::shared_ptr<const hk::SkeletonData>;
    Data giftBox, breedingMachine, adult, egg;
    // The play objects' skeletons by file name.
    std::map<std::string, Data, std::less<>> objects;

    // Null for a file no kind named.
    Data Look(std::string_view _file) const override;

    struct Result {
        std::shared_ptr<const WorldLooks> looks;  // null when a file was refused
        std::string error;                        // the refusal, naming the file and the field
    };
    // Reads <directory>/gift_box.json and the others.
    static Result Load(const std::filesystem::path& _directory);
};

}  // namespace herd
