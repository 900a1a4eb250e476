// Routes this frame's pointer input to the scene. A pointer going down hits the topmost touchable
// graphic under it (see DrawOrder::TopmostTouchableAt; inactive objects and graphics with raycastTarget
// off are passed through), and each event goes to the nearest object, from the hit object up through its
// parents, with an active component that handles it:
//   down        to the nearest down handler; what took it (or else the nearest click handler) is the press
//   up          to the press, wherever the pointer is then
//   click       to the press, when the pointer goes up over it and no drag has begun
//   begin drag, drag, end drag
//               to the nearest drag handler under the press, once the pointer has moved dragThreshold
//               from where it went down, and to it alone until the pointer goes up; when the drag
//               goes to another object than the press, the press is told the pointer went up
//   enter, exit to the objects the pointer comes over and leaves, the hit object and its parents
// Several moves of one pointer within a frame count as one, so a drag is reported at most once a frame.
// A pointer that goes up is gone: the next move of the mouse enters anew.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace hk {

class Runtime;
class GameObject;
class Graphic;
class Selectable;

class PointerRouter {
public:
    // In canvas units: about a millimetre on a phone, so a child's wobbly tap is still a tap.
    float dragThreshold = 16.0f;

    void Dispatch(Runtime& _runtime, const std::vector<PointerInput>& _pointers);
    // The topmost touchable graphic under a screen point, or nullptr.
    Graphic* Raycast(Runtime& _runtime, Vec2 _screen) const;

    // The control last pressed; pressing anything else clears it.
    Selectable* Selected() const { return selected_.Get(); }
    void Select(Selectable* _selectable);

private:
    struct Pointer {
        int id = 0;
        Vec2 position;
        Vec2 pressPosition;
        Vec2 delta;
        bool down = false;
        bool dragging = false;
        Ref<GameObject> hit;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        std::vector<Ref<GameObject>> hovered;  // the hit object and its parents
    };

    void Press(Pointer& _p, GameObject* _hit);
    void Move(Pointer& _p);
    void Release(Pointer& _p, GameObject* _hit, bool _mayClick);
    void Hover(Pointer& _p, GameObject* _hit);
    PointerEventData Data(const Pointer& _p) const;

    std::map<int, Pointer> pointers_;
    Ref<Selectable> selected_;
};

}  // namespace hk
