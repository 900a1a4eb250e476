/*
 * Handle turns each SDL event into queued pointer or key input, or reports that it is not input.
 * Mouse and touch share one path: the window position is mapped onto the canvas with a letterbox
 * fitted to the size passed along, then queued under a pointer id. The held mouse button and the
 * finger-to-id map persist between events, so a move or release without a known press queues
 * nothing.
 */
#include "frontend/InputTranslator.h"

#include <algorithm>

namespace hk {

std::optional<Key> InputTranslator::KeyFor(SDL_Keycode _key) {
    // The key is found by its distance from zero, so Num0 to Num9 must stay consecutive in Key:
    // SDLK_7 lies 7 past SDLK_0 and gives Num0 + 7.
    if (_key >= SDLK_0 && _key <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (_key - SDLK_0));
    // SDL numbers the keypad 1 to 9 and then 0, so this range starts at Num1 and keypad 0 needs
    // its own case below.
    if (_key >= SDLK_KP_1 && _key <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (_key - SDLK_KP_1));
    switch (_key) {
        case SDLK_KP_0:
            return Key::Num0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

// The point and the size must be in the same units. In a 960x1080 window the scale is 0.5 and the
// offset (0, 270), so (480, 540) becomes (960, 540). A point on a bar is not clamped and lands
// outside the canvas.
void InputTranslator::QueuePointer(PointerInput::Type _type, Vec2 _windowPoint, Vec2 _windowSize, int _id) {
    PointerInput p;
    p.type = _type;
    p.screen = Letterbox::Fit(_windowSize).ToCanvas(_windowPoint);
    p.pointerId = _id;
    input_.QueuePointer(p);
}

// Only a press may claim an id; an unknown finger that moves or lifts gets -1. With fingers on 1
// and 2, lifting the first frees 1 and the next press takes it again.
int InputTranslator::FingerPointer(SDL_FingerID _finger, bool _down) {
    if (auto it = fingers_.find(_finger); it != fingers_.end()) return it->second;
    if (!_down) return -1;
    int id = kMousePointer + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& _f) { return _f.second == id; }))
        ++id;
    fingers_[_finger] = id;
    return id;
}

bool InputTranslator::Handle(const SDL_Event& _event, Vec2 _windowSize) {
    switch (_event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events too; the mouse copies SDL makes of them would double every tap.
            if (_event.button.which == SDL_TOUCH_MOUSEID || _event.button.button != SDL_BUTTON_LEFT)
                return false;
            const bool down = _event.type == SDL_MOUSEBUTTONDOWN;
            // A second press while held, or a release without a press, is consumed here, so mouse
            // Down and Up strictly alternate.
            if (down == mouseDown_) return true;
            mouseDown_ = down;
            QueuePointer(down ? PointerInput::Type::Down : PointerInput::Type::Up,
                         {static_cast<float>(_event.button.x), static_cast<float>(_event.button.y)},
                         _windowSize, kMousePointer);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (_event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Only a held button drags; hovering means nothing on a touch game.
            if (mouseDown_)
                QueuePointer(PointerInput::Type::Move,
                             {static_cast<float>(_event.motion.x), static_cast<float>(_event.motion.y)},
                             _windowSize, kMousePointer);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL can also make touch events out of the mouse; the mouse cases already handle
            // those.
            if (_event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            const bool down = _event.type == SDL_FINGERDOWN;
            const int id = FingerPointer(_event.tfinger.fingerId, down);
            if (id < 0) return true;  // a finger that went down before we were listening
            const PointerInput::Type type = down                          ? PointerInput::Type::Down
                                            : _event.type == SDL_FINGERUP ? PointerInput::Type::Up
                                                                          : PointerInput::Type::Move;
            // Finger positions are fractions of the window.
            QueuePointer(type, {_event.tfinger.x * _windowSize.x, _event.tfinger.y * _windowSize.y},
                         _windowSize, id);
            // The id is freed only once its Up is queued, so the next finger can reuse it.
            if (type == PointerInput::Type::Up) fingers_.erase(_event.tfinger.fingerId);
            return true;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is consumed, so a held key queues a single key down.
            if (_event.key.repeat) return true;
            if (const auto key = KeyFor(_event.key.keysym.sym)) input_.QueueKeyDown(*key);
            return true;
        case SDL_KEYUP:
            return true;
        default:
            return false;
    }
}

}  // namespace hk
