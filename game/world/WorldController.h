// Pans the world container sideways. A swipe on the world's background moves it with the finger, one
// canvas unit per unit the finger travels, and a swipe let go while still moving flings on, slowing
// smoothly to a stop. A carried adult held against a screen edge pans it one step per physics step. The
// container's horizontal local position is the scroll position. The view can also glide to a place by
// itself, so a child sees where it went.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace herd {

class WorldController : public hk::Component,
                        public hk::IBeginDragHandler,
                        public hk::IDragHandler,
                        public hk::IEndDragHandler {
public:
    // The way the view travels.
    enum class Direction { Left = 0, Right = 1 };

    // Touches this close to either side of the screen, in pixels, are outside the draggable area.
    static constexpr float kDraggableMargin = 200.0f;

    // When false, swipes do nothing; panning from a screen edge still works.
    bool scrollable = true;
    // Set on the scene.
    hk::Ref<hk::GameObject> world;
    // How far one step of a pan from a screen edge goes.
    float scrollSpeed = 0.0f;
    // A swipe keeps the position between rightMax and leftMax. A step from a screen edge is taken left only
    // while the position is below leftMax, right only while it is above rightMax; the test comes before
    // the step, so an edge pan may stop up to one step beyond.
    int leftMax = 6197;
    int rightMax = -12287;

    // A fling slows by this factor every second; a fling slower than kFlingStop units a second stops.
    static constexpr float kFlingKeepPerSecond = 0.02f;
    static constexpr float kFlingStop = 60.0f;
    // The fastest fling, in canvas units a second.
    static constexpr float kFlingMax = 8000.0f;

    // The grass under the finger stays under it: the position follows the finger's travel since it went
    // down, within the limits.
    void OnBeginDrag(const hk::PointerEventData& _event) override;
    void OnDrag(const hk::PointerEventData& _event) override;
    // Let go while moving, the view flings on at the finger's last speed.
    void OnEndDrag(const hk::PointerEventData& _event) override;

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
    // Whether a released swipe is still carrying the view on.
    bool Flinging() const { return fling_ != 0.0f; }
    // Whether a finger is moving the world now.
    bool Held() const { return grab_.has_value(); }
    // The container's x that brings a point of the scene (now at _sceneX) to the middle of the screen, or
    // as near as the limits let a swipe take it.
    float CentredOn(float _sceneX) const;

protected:
    void Update() override;
    // A world hidden mid-glide is left where the glide was going; a fling stops where it is.
    void OnDisable() override;

private:
    struct Glide {
        float from;
        float to;
        float elapsed;
    };
    std::optional<Glide> glide_;

    // The finger on the world: the container's x when it went down, and its speed lately.
    struct Grab {
        float startX;
        float speed;
        float lastFingerX;
        float travel;  // how far the finger went since the last frame update
    };
    std::optional<Grab> grab_;
    // The speed a released swipe still carries, in canvas units a second.
    float fling_ = 0.0f;

    void PlaceAt(float _x);
    // Places the container at _x held within the swipe limits; reports an end reached in the way the
    // view was going.
    void SwipeTo(float _x);
};

}  // namespace herd
