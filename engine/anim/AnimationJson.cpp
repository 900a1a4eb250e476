/*
 * Reads named animations from JSON into the skeleton data, checking names, ranges and key times on
 * the way. Read takes each animation's duration first, then hands every timeline to the bone or
 * slot reader, and these pass each list of keys to ReadKeys. Names of bones and slots become
 * indices here, so the skeleton's bones and slots must already be in the data when Read is called.
 * Animation::Apply later depends on the key order that is checked here.
 */
#include "engine/anim/AnimationJson.h"

#include <sstream>

#include "engine/anim/AnimationState.h"

namespace hk {

namespace {

constexpr double kMaxOffset = 1.0e5;
constexpr double kMaxAngle = 3600.0;
constexpr double kMaxScale = 100.0;
constexpr size_t kMaxTimelines = 1024;

// Streaming drops trailing zeros, so an error message says 2 where std::to_string would give
// 2.000000.
std::string Seconds(float _t) {
    std::ostringstream out;
    out << _t;
    return out.str();
}

// A list of keys sorted by time, each an object of the given fields; _value reads what a key sets.
template <class T, class ReadValue>
std::vector<Keyframe<T>> ReadKeys(const JsonCursor& _list, float _duration,
                                  const std::vector<std::string>& _fields, ReadValue _value) {
    // At least one key is asked for, so a kind that is present has something to sample, and an
    // empty vector means the kind is not keyed, which is how Animation::Apply reads it.
    const size_t count = _list.List(1, AnimationJson::kMaxKeys);
    std::vector<Keyframe<T>> keys;
    keys.reserve(count);
    float earliest = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const JsonCursor key = _list.Element(i);
        key.Object(_fields);
        const JsonCursor time = key.Member("time");
        const float t = time.Float(0.0f, static_cast<float>(AnimationJson::kMaxDuration));
        // Equal times are accepted and make a sudden jump from one value to the next. With a
        // duration of 2, a key at 0.4 after one at 0.5 is reported as outside 0.5 to 2. For the
        // first key the lower bound is plain 0, so the message leaves out the remark about the key
        // before.
        if (t < earliest || t > _duration)
            time.Fail("a time from " + Seconds(earliest) + (i ? " (the key before)" : "") + " to " +
                      Seconds(_duration) + " (the duration)");
        keys.push_back({t, _value(key)});
        earliest = t;
    }
    return keys;
}

// An axis left out takes the fallback, which callers choose to have no effect: 0 for an offset, 1
// for a scale. A scale key with only x = 2 gives (2, 1). The limit holds in both directions, so a
// negative scale is accepted.
Vec2 ReadPair(const JsonCursor& _key, float _fallback, double _limit) {
    const auto limit = static_cast<float>(_limit);
    return {_key.Float("x", _fallback, -limit, limit), _key.Float("y", _fallback, -limit, limit)};
}

BoneTimeline ReadBoneTimeline(int _bone, const JsonCursor& _c, float _duration) {
    BoneTimeline tl;
    tl.bone = _bone;
    _c.Object({"rotate", "translate", "scale"}, [&](const std::string& _kind, const JsonCursor& _list) {
        if (_kind == "rotate") {
            tl.rotate = ReadKeys<float>(_list, _duration, {"time", "angle"}, [](const JsonCursor& _k) {
                // Unlike x and y, the angle is read without a fallback.
                return _k.Member("angle").Float(-kMaxAngle, kMaxAngle);
            });
        } else if (_kind == "translate") {
            tl.translate = ReadKeys<Vec2>(_list, _duration, {"time", "x", "y"}, [](const JsonCursor& _k) {
                return ReadPair(_k, 0.0f, kMaxOffset);
            });
        } else {
            // Only scale is left here, as the field list above names just three kinds.
            tl.scale = ReadKeys<Vec2>(_list, _duration, {"time", "x", "y"},
                                      [](const JsonCursor& _k) { return ReadPair(_k, 1.0f, kMaxScale); });
        }
    });
    return tl;
}

SlotTimeline ReadSlotTimeline(int _slot, const JsonCursor& _c, float _duration) {
    SlotTimeline tl;
    tl.slot = _slot;
    _c.Object({"color", "visible"}, [&](const std::string& _kind, const JsonCursor& _list) {
        if (_kind == "color") {
            tl.color = ReadKeys<Color>(_list, _duration, {"time", "color"},
                                       [](const JsonCursor& _k) { return _k.Member("color").Colour(); });
        } else {
            tl.visible = ReadKeys<bool>(_list, _duration, {"time", "visible"},
                                        [](const JsonCursor& _k) { return _k.Member("visible").Bool(); });
        }
    });
    return tl;
}

}  // namespace

void AnimationJson::Read(const JsonCursor& _animations, SkeletonData& _data) {
    _animations.Members(kMaxAnimations, [&](const std::string& _name, const JsonCursor& _c) {
        // A file animation under this name would be confused with the one AnimationState uses for
        // its empty animation.
        if (_name == AnimationState::kEmptyAnimationName)
            _c.Refuse("this name is kept for the empty animation");
        Animation animation;
        animation.name = _name;
        _c.Object({"duration", "bones", "slots"});
        // Read before the timelines because every key time is checked against it.
        animation.duration = _c.Member("duration").Float(0.0f, static_cast<float>(kMaxDuration));
        // Bones and slots are both optional, so an animation may key only one of them, or neither
        // and just last for its duration.
        if (const JsonCursor bones = _c.Member("bones"); bones.Exists()) {
            bones.Members(kMaxTimelines, [&](const std::string& _bone, const JsonCursor& _tl) {
                // Resolved once while loading, so posing a frame needs no search by name.
                const int bone = _data.FindBone(_bone);
                if (bone < 0) _tl.Refuse("no bone of that name in the skeleton");
                animation.bones.push_back(ReadBoneTimeline(bone, _tl, animation.duration));
            });
        }
        if (const JsonCursor slots = _c.Member("slots"); slots.Exists()) {
            slots.Members(kMaxTimelines, [&](const std::string& _slot, const JsonCursor& _tl) {
                const int slot = _data.FindSlot(_slot);
                if (slot < 0) _tl.Refuse("no slot of that name in the skeleton");
                animation.slots.push_back(ReadSlotTimeline(slot, _tl, animation.duration));
            });
        }
        // Added only after its timelines have been read, and moved so the key lists are not
        // copied.
        _data.animations.emplace(_name, std::move(animation));
    });
}

}  // namespace hk
