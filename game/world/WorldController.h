// Pans the world container sideways: one step per drag callback of a swipe on the world's background,
// and one step per physics step while a carried adult is held against a screen edge. The container's
// horizontal local position is the scroll position. The view can also glide to a place by itself, so a
// child sees where it went.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace herd {

class WorldController : public hk::Component, public hk::IDragHandler {
public:
    // The way the view travels.
    enum class Direction { Left = 0, Right = 1 };

    // Touches this close to either side of the screen, in pixels, are outside the draggable area.
    static constexpr float kDraggableMargin = 200.0f;

    // When false, swipes do nothing; panning from a screen edge still works.
    bool scrollable = true;
    // Set on the scene.
    hk::Ref<hk::GameObject> world;
    float scrollSpeed = 0.0f;
    // A step left is taken only while the position is below leftMax, a step right only while it is
    // above rightMax; the test comes before the step, so the view may stop up to one step beyond.
    int leftMax = 6197;
    int rightMax = -12287;

    // The direction follows the side of the press point the finger is on now, not its last movement.
    void OnDrag(const hk::PointerEventData& _event) override;

    void MoveWorld(Direction _direction);
    // The same step; the caller's running offset follows the world when the step is taken.
    void MoveWorld(Direction _direction, float& _worldOffset);

    bool IsInDraggableArea(const hk::PointerEventData& _pointer) const;

    // How long a glide takes, in real seconds.
    static constexpr float kGlideSeconds = 0.5f;
    // Glides the container's x to _x, easing in and out; a swipe or a pan from an edge on the way stops
    // it where it is. A hidden world, which nobody sees move, is placed there at once.
    void GlideTo(float _x);
    bool Gliding() const { return glide_.has_value(); }
    // The container's x that brings a point of the scene (now at _sceneX) to the middle of the screen, or
    // as near as the limits let a swipe take it.
    float CentredOn(float _sceneX) const;

protected:
    void Update() override;
    // A world hidden mid-glide is left where the glide was going.
    void OnDisable() override;

private:
    struct Glide {
        float from;
        float to;
        float elapsed;
    };
    std::optional<Glide> glide_;

    void PlaceAt(float _x);
};

}  // namespace herd
