// Where the self-playing tour touches things: the screen point of an interface element or a thing in the
// world, and of a creature's or gift box's body a little above its feet.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Units.h"
#include "engine/ui/RectTransform.h"

namespace herd {

// Touches land this far above a creature's or gift box's feet, on its body.
inline constexpr float kTouchBodyHeight = 60.0f;

inline hk::Vec2 ScreenOf(const hk::GameObject& _object) {
    if (const auto* rect = _object.GetComponent<hk::RectTransform>())
        return hk::SceneToScreen(rect->WorldCenter());
    return hk::SceneToScreen(_object.WorldPosition());
}

inline hk::Vec2 BodyOf(const hk::GameObject& _object) {
    return hk::SceneToScreen(_object.WorldPosition() + hk::Vec2{0.0f, kTouchBodyHeight});
}

inline bool OnScreen(hk::Vec2 _p) {
    return _p.x >= 0.0f && _p.x <= hk::kReferenceWidth && _p.y >= 0.0f && _p.y <= hk::kReferenceHeight;
}

}  // namespace herd
