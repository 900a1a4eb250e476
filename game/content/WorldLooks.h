// The skeletons the world's things are drawn with, read once when the game opens: the play objects,
// their gift box, the breeding machine, and the adult and egg that the machine's hint pictures show.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "game/world/InteractableObject.h"

namespace herd {

struct WorldLooks {
    static constexpr const char* kGiftBoxFile = "gift_box";
    static constexpr const char* kBreedingMachineFile = "breeding_machine";
    static constexpr const char* kBedFile = "bed";
    static constexpr const char* kBathFile = "bath";
    // Drawn over the bather, so it sits in the water.
    static constexpr const char* kBathFrontFile = "bath_front";
    static constexpr const char* kSwingFile = "swing";
    static constexpr const char* kBallCapsuleFile = "ball_capsule";
    static constexpr const char* kTreadmillFile = "treadmill";
    static constexpr const char* kAdultFile = "adult";
    static constexpr const char* kEggFile = "egg";

    using Data = std::shared_ptr<const hk::SkeletonData>;
    Data giftBox, breedingMachine, bed, bath, bathFront, swing, ballCapsule, treadmill, adult, egg;

    // The object's own skeleton and the one drawn over its rider; null for kinds not drawn yet.
    Data ObjectLook(InteractableObject::Type _type) const;
    Data FrontLook(InteractableObject::Type _type) const;

    struct Result {
        std::shared_ptr<const WorldLooks> looks;  // null when a file was refused
        std::string error;                        // the refusal, naming the file and the field
    };
    // Reads <directory>/gift_box.json and the others.
    static Result Load(const std::filesystem::path& _directory);
};

}  // namespace herd
