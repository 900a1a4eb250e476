// A small state animator for interface pieces (a title that shakes, a badge that bounces): named states,
// each a list of keyframes of its object's rotation and scale. Playing a state starts it from its first
// key; the pose is eased linearly between keys in game time and holds the last key when the state ends.
//
//   auto& logo = logoObject.AddComponent<hk::KeyframeAnimator>();
//   logo.AddState("wobble", {{0.0f, 0.0f, {1, 1}}, {0.2f, 10.0f, {1.1f, 1.1f}}, {0.4f, 0.0f, {1, 1}}});
//   logo.Play("wobble");
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hk {

class KeyframeAnimator : public Component {
public:
    static constexpr const char* kUnknownState = "Unknown animator state: ";

    struct Key {
        float time = 0.0f;  // seconds from the state's start, rising from key to key
        float rotation = 0.0f;
        Vec2 scale{1.0f, 1.0f};
    };

    void AddState(std::string _name, std::vector<Key> _keys);
    // Starts the state from its beginning, even when it is already playing. An unknown state is reported
    // in the log and changes nothing.
    bool Play(std::string_view _state);
    // The state last played (empty before any), and how far into it the animator is.
    const std::string& CurrentState() const { return current_; }
    float StateTime() const { return time_; }
    bool IsPlaying() const;

protected:
    void Update() override;

private:
    void Apply() const;

    std::map<std::string, std::vector<Key>, std::less<>> states_;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace hk
