// Reads the "animations" of a skeleton file into its data (see SkeletonJson for the layout). Bones and
// slots must already be read: timelines name them.
#pragma once

#include "engine/anim/JsonCursor.h"
#include "engine/anim/SkeletonData.h"

namespace hk {

class AnimationJson {
public:
    // Limits that keep a bad file from costing much memory or time.
    static constexpr size_t kMaxAnimations = 256;
    static constexpr size_t kMaxKeys = 4096;
    static constexpr double kMaxDuration = 600.0;

    static void Read(const JsonCursor& _animations, SkeletonData& _data);
};

}  // namespace hk
