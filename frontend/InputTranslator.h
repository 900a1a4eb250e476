// Turns SDL's mouse, touch and key events into the runtime's input: pointers in reference-canvas
// coordinates (the letterbox undone), Escape and the phone's back key as Key::Back, digits as Num0..Num9.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/core/Input.h"
#include "frontend/Letterbox.h"

namespace hk {

class InputTranslator {
public:
    // The mouse is pointer 0; fingers get the smallest free id from 1 up while they touch.
    static constexpr int kMousePointer = 0;

    explicit InputTranslator(Input& _input) : input_(_input) {}

    // Queues what _event means for the game; false when it is not input. _windowSize is the window's
    // size in the units SDL reports mouse positions in.
    bool Handle(const SDL_Event& _event, Vec2 _windowSize);

    static std::optional<Key> KeyFor(SDL_Keycode _key);
    // Whether the mouse button or any finger is down now.
    bool Touching() const { return mouseDown_ || !fingers_.empty(); }

private:
    void QueuePointer(PointerInput::Type _type, Vec2 _windowPoint, Vec2 _windowSize, int _id);
    int FingerPointer(SDL_FingerID _finger, bool _down);

    Input& input_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
};

}  // namespace hk
