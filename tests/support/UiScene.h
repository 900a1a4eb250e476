// A runtime with a screen canvas, helpers to build boxes on it and to tap and drag in screen space.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Units.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Finger.h"
#include "tests/support/TestRuntime.h"

namespace hk::test {

// Writes every pointer event it gets as "<object> <event>" into a shared log.
struct PointerRecorder : Component,
                         IPointerDownHandler,
                         IPointerUpHandler,
                         IPointerClickHandler,
                         IBeginDragHandler,
                         IDragHandler,
                         IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    std::vector<PointerEventData> events;

    void Note(const char* _what, const PointerEventData& _e) {
        events.push_back(_e);
        if (log) log->push_back(Object().Name() + " " + _what);
    }
    void OnPointerDown(const PointerEventData& _e) override { Note("down", _e); }
    void OnPointerUp(const PointerEventData& _e) override { Note("up", _e); }
    void OnPointerClick(const PointerEventData& _e) override { Note("click", _e); }
    void OnBeginDrag(const PointerEventData& _e) override { Note("begin", _e); }
    void OnDrag(const PointerEventData& _e) override { Note("drag", _e); }
    void OnEndDrag(const PointerEventData& _e) override { Note("end", _e); }
};

class UiScene {
public:
    TestRuntime rt;
    GameObject& canvasObject = rt.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    std::vector<std::string> log;

    // A box with an image, centred on a scene point (y up, origin at the screen centre).
    GameObject& Box(const std::string& _name, GameObject* _parent, Vec2 _center, Vec2 _size) {
        GameObject& o = rt.CreateObject(_name, _parent ? _parent : &canvasObject);
        auto& rect = RectTransform::On(o);
        rect.SetSizeDelta(_size);
        rect.SetAnchoredPosition(_center - (_parent ? _parent->WorldPosition() : Vec2{}));
        o.AddComponent<Image>();
        return o;
    }
    PointerRecorder& Record(GameObject& _o) {
        auto& r = _o.AddComponent<PointerRecorder>();
        r.log = &log;
        return r;
    }

    // Pointer input at scene points, each delivered in a frame of its own.
    void Down(Vec2 _scene, int _id = 0) { Finger(rt, _id).Down(SceneToScreen(_scene)); }
    void MoveTo(Vec2 _scene, int _id = 0) { Finger(rt, _id).MoveTo(SceneToScreen(_scene)); }
    void Up(Vec2 _scene, int _id = 0) { Finger(rt, _id).Up(SceneToScreen(_scene)); }
    void Tap(Vec2 _scene) { Finger(rt).Tap(SceneToScreen(_scene)); }
};

}  // namespace hk::test
