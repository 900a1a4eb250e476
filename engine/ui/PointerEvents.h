// What a pointer handler is told, and the handler interfaces a component implements to take part in
// pointer routing (see PointerRouter). A component may implement any number of them.
#pragma once

#include "engine/core/Math.h"

namespace hk {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen (draw-list space, y down) now
    Vec2 pressPosition;  // screen, where the pointer went down
    Vec2 delta;          // screen, since this pointer's previous event
    Vec2 worldPosition;  // scene space (canvas units, y up) under the pointer now
    bool dragging = false;
    // Valid for the duration of the call only.
    GameObject* pointerPress = nullptr;  // what took the press
    GameObject* pointerDrag = nullptr;   // what receives the drag
    GameObject* hit = nullptr;           // the topmost touchable graphic's object under the pointer now
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& _event) = 0;
};

// Goes to whatever took the press, wherever the pointer is when it goes up.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& _event) = 0;
};

// Up over the object that took the press, without a drag having begun in between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& _event) = 0;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& _event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& _event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& _event) = 0;
};

// A drag keeps going to the object it began on until the pointer goes up.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& _event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& _event) = 0;
};

}  // namespace hk
