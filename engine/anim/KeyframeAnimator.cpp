/*
 * Looks up the current state by name and sets the object's rotation and scale from the keys around
 * time_. Play resets the time and applies the first pose at once; Update then advances it until
 * the last key is reached.
 */
#include "engine/anim/KeyframeAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hk {

// Adding a name again replaces its keys, even while that state is playing; the time carries on.
void KeyframeAnimator::AddState(std::string _name, std::vector<Key> _keys) {
    states_[std::move(_name)] = std::move(_keys);
}

bool KeyframeAnimator::Play(std::string_view _state) {
    auto it = states_.find(_state);
    if (it == states_.end()) {
        GetLog().Warning(std::string(kUnknownState) + std::string(_state));
        return false;
    }
    current_ = it->first;
    time_ = 0.0f;
    Apply();
    return true;
}

bool KeyframeAnimator::IsPlaying() const {
    auto it = states_.find(current_);
    return it != states_.end() && !it->second.empty() && time_ < it->second.back().time;
}

void KeyframeAnimator::Update() {
    // Tested before the time advances, so the step that passes the last key still applies it.
    if (!IsPlaying()) return;
    time_ += GetTime().deltaTime;
    Apply();
}

void KeyframeAnimator::Apply() const {
    auto it = states_.find(current_);
    if (it == states_.end() || it->second.empty()) return;
    const std::vector<Key>& keys = it->second;
    Key pose = time_ <= keys.front().time ? keys.front() : keys.back();
    for (size_t i = 1; i < keys.size() && time_ > keys.front().time; ++i) {
        // Finds the first key later than time_, so b.time is above a.time and the division never
        // meets zero. With keys at 0.2 (rotation 10) and 0.4 (rotation 0), a time of 0.3 gives t =
        // 0.5 and rotation 5.
        if (time_ >= keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        const float t = (time_ - a.time) / (b.time - a.time);
        pose.rotation = a.rotation + (b.rotation - a.rotation) * t;
        pose.scale = a.scale + (b.scale - a.scale) * t;
        break;
    }
    Object().SetLocalRotation(pose.rotation);
    Object().SetLocalScale(pose.scale);
}

}  // namespace hk
