// The creatures' three forms as object templates: each a tagged object with its form's component, a box
// trigger volume for contacts, its own sound player, and its skeleton (at the scale the skeletons are
// drawn for) as a child; each also carries its speech bubbles, and the adult its sleep countdown and the
// trash it may drop.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "game/core/CreatureData.h"

namespace herd {

// The skeletons the creatures are drawn with, read once and shared by every creature.
struct CreatureLooks {
    static constexpr const char* kEggFile = "egg";
    static constexpr const char* kHatchEffectFile = "hatch_effect";
    static constexpr const char* kBabyFile = "baby";
    static constexpr const char* kAdultFile = "adult";

    std::shared_ptr<const hk::SkeletonData> egg, hatchEffect, baby, adult;

    struct Result {
        std::shared_ptr<const CreatureLooks> looks;  // null when a file was refused
        std::string error;                           // the refusal, naming the file and the field
    };
    // Reads <directory>/egg.json and the others.
    static Result Load(const std::filesystem::path& _directory);
};

class CreatureTemplates {
public:
    // Names of the parts the tests and the screenshots look for.
    static constexpr const char* kSkeletonName = "Skeleton";
    static constexpr const char* kHatchEffectName = "HatchEffect";
    static constexpr const char* kSpeechBubbleName = "SpeechBubble";
    static constexpr const char* kSleepTimerName = "SleepTimer";

    static CreatureData::CreatureLevels Make(std::shared_ptr<const CreatureLooks> _looks);
};

}  // namespace herd
