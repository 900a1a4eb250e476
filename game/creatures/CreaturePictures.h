// The pictures of the creatures' speech bubbles, painted from shapes: the bubble itself, the baby's
// bottle and the arrow that says it is ready to grow; and the trash adults leave after a meal.
#pragma once

#include "engine/core/PictureLibrary.h"

namespace herd {

class CreaturePictures {
public:
    static constexpr const char* kSpeechBubble = "SpeechBubble";
    static constexpr const char* kBottle = "BabyBottle";
    static constexpr const char* kGrowArrow = "GrowArrow";
    static constexpr const char* kAppleCore = "AppleCore";
    static constexpr const char* kBananaPeel = "BananaPeel";

    // The bubble's body fills the picture's top kBubbleBodyShare; its tail points down below it.
    static constexpr float kBubbleBodyShare = 0.8f;

    static void Register(hk::PictureLibrary& _library);
};

}  // namespace herd
