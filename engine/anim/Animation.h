// A named animation: keyframes on bones (rotation, translation, scale) and on slots (colour, visibility),
// interpolated linearly over a duration. Bone keys are offsets from the bone's setup pose (rotation and
// translation are added, scale multiplies), so an animation only says how a bone moves, not where it is.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

class Skeleton;

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vec2>> translate;
    std::vector<Keyframe<Vec2>> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<Keyframe<Color>> color;
    std::vector<Keyframe<bool>> visible;  // stepped: each key holds until the next
};

class Animation {
public:
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Poses the keyed bones and slots at _time seconds; what this animation does not key is left alone.
    void Apply(Skeleton& _skeleton, float _time) const;
};

}  // namespace hk
