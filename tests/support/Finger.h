// A finger on the screen, as the front end feeds it: pointer input queued on the runtime's input at screen
// points (reference canvas coordinates, y down), each event in a frame of its own, so it goes through the
// real pointer routing to whatever is under it.
#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Units.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestRuntime.h"

namespace hk::test {

// Where a finger touches an object: the middle of its rectangle on screen when it has one, else the screen
// point of its position.
inline Vec2 ScreenOf(const GameObject& _o) {
    if (const auto* rect = _o.GetComponent<RectTransform>())
        return rect->ScreenPlacement(rect->LocalRect()).box.Center();
    return SceneToScreen(_o.WorldPosition());
}
// The screen point a scene offset away from an object's position: the middle of a creature's body is
// above its feet.
inline Vec2 ScreenAbove(const GameObject& _o, Vec2 _sceneOffset) {
    return SceneToScreen(_o.WorldPosition() + _sceneOffset);
}

class Finger {
public:
    explicit Finger(TestRuntime& _rt, int _id = 0) : rt_(_rt), id_(_id) {}

    void Down(Vec2 _screen) { Send(PointerInput::Type::Down, _screen); }
    void MoveTo(Vec2 _screen) { Send(PointerInput::Type::Move, _screen); }
    void Up(Vec2 _screen) { Send(PointerInput::Type::Up, _screen); }
    // Lifts the finger where it is.
    void Up() { Up(at_); }

    // Down and up at one point, a frame each.
    void Tap(Vec2 _screen) {
        Down(_screen);
        Up(_screen);
    }
    void Tap(const GameObject& _o) { Tap(ScreenOf(_o)); }
    // Goes down and stays there for a while; the finger is still down afterwards.
    void Hold(Vec2 _screen, double _seconds) {
        Down(_screen);
        rt_.RunSeconds(_seconds);
    }
    // Moves the finger, which is down, in even steps of a frame each from where it is to a point.
    void DragTo(Vec2 _screen, int _steps = 6) {
        const Vec2 from = at_;
        for (int i = 1; i <= _steps; ++i) MoveTo(Vec2::Lerp(from, _screen, static_cast<float>(i) / _steps));
    }
    // Down at one point, carried to another over frames, and up there.
    void Drag(Vec2 _from, Vec2 _to, int _steps = 6) {
        Down(_from);
        DragTo(_to, _steps);
        Up();
    }

    // Where the finger last touched the screen.
    Vec2 Position() const { return at_; }

    // Several fingers going down together at screen points in one frame and lifting together in the next.
    static void TapTogether(TestRuntime& _rt, const std::vector<Vec2>& _screens) {
        for (auto type : {PointerInput::Type::Down, PointerInput::Type::Up}) {
            int id = 0;
            for (Vec2 at : _screens) _rt.GetInput().QueuePointer({type, at, id++});
            _rt.RunFrames(1);
        }
    }

private:
    void Send(PointerInput::Type _type, Vec2 _screen) {
        at_ = _screen;
        rt_.GetInput().QueuePointer({_type, _screen, id_});
        rt_.RunFrames(1);
    }

    TestRuntime& rt_;
    int id_;
    Vec2 at_;
};

}  // namespace hk::test
