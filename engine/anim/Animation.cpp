/*
 * Turns a time into a pose by sampling each timeline's keys and writing the results into the
 * skeleton's bones and slots. Bone values are combined with the setup pose, not the current one,
 * so applying the same time twice does not add up. Slot values simply replace what was there.
 * Timelines refer to bones and slots by index, so the skeleton must have the layout the animation
 * was read for.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace hk {

namespace {

// The keys are sorted by time (the loader refuses anything else). Before the first key the first value
// holds, after the last the last value holds.
template <class T, class Blend>
T Sample(const std::vector<Keyframe<T>>& _keys, float _time, Blend _blend) {
    // Finds the first key strictly later than the time, so a time exactly on a key takes that
    // key's value, and of several keys at one time the last wins. The list must not be empty,
    // which Apply checks before each call.
    auto after = std::upper_bound(_keys.begin(), _keys.end(), _time,
                                  [](float _t, const Keyframe<T>& _k) { return _t < _k.time; });
    if (after == _keys.begin()) return _keys.front().value;
    if (after == _keys.end()) return _keys.back().value;
    const Keyframe<T>& before = *(after - 1);
    const float span = after->time - before.time;
    // With keys 10 at 0.5 s and 30 at 1.5 s, the time 0.75 gives t = 0.25 and a blended value of
    // 15.
    const float t = span > 0.0f ? (_time - before.time) / span : 1.0f;
    return _blend(before.value, after->value, t);
}

float Mix(float _a, float _b, float _t) { return _a + (_b - _a) * _t; }
// Ignores the fraction, so a change shows only once the later key's time is reached.
bool Step(bool _a, bool, float) { return _a; }

}  // namespace

void Animation::Apply(Skeleton& _skeleton, float _time) const {
    auto& bonePoses = _skeleton.Bones();
    const auto& setupBones = _skeleton.Data().bones;
    for (const BoneTimeline& tl : bones) {
        Skeleton::Bone& bone = bonePoses[static_cast<size_t>(tl.bone)];
        const BoneData& setup = setupBones[static_cast<size_t>(tl.bone)];
        if (!tl.rotate.empty()) bone.rotation = setup.rotation + Sample(tl.rotate, _time, Mix);
        if (!tl.translate.empty()) bone.position = setup.position + Sample(tl.translate, _time, Vec2::Lerp);
        if (!tl.scale.empty()) {
            const Vec2 s = Sample(tl.scale, _time, Vec2::Lerp);
            bone.scale = {setup.scale.x * s.x, setup.scale.y * s.y};
        }
    }
    auto& slotPoses = _skeleton.Slots();
    for (const SlotTimeline& tl : slots) {
        Skeleton::Slot& slot = slotPoses[static_cast<size_t>(tl.slot)];
        if (!tl.color.empty()) slot.tint = Sample(tl.color, _time, Color::Lerp);
        if (!tl.visible.empty()) slot.visible = Sample(tl.visible, _time, Step);
    }
}

}  // namespace hk
