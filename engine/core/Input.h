// Input as the game sees it: pointer events queued by the platform layer for the interface to route, and
// the keys that went down this frame.
#pragma once

#include <set>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

enum class Key {
    Back = 0,  // Escape on the desktop, the back key on phones
    Num0 = 10,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space = 30,
    Enter = 31,
    Left = 40,
    Right = 41,
    Up = 42,
    Down = 43,
};

struct PointerInput {
    enum class Type { Down = 0, Move = 1, Up = 2 };
    Type type = Type::Down;
    Vec2 screen;  // reference canvas coordinates, y down
    int pointerId = 0;
};

class Input {
public:
    // Called by the platform layer at any time before the frame.
    void QueuePointer(PointerInput _p) { queuedPointers_.push_back(_p); }
    void QueueKeyDown(Key _k) { queuedKeys_.push_back(_k); }

    // The keys that went down during this frame.
    bool GetKeyDown(Key _k) const { return keysDown_.count(_k) > 0; }
    // The pointer events of this frame, in order.
    const std::vector<PointerInput>& Pointers() const { return pointers_; }

    // Start of frame: what was queued becomes this frame's input.
    void BeginFrame() {
        keysDown_.clear();
        keysDown_.insert(queuedKeys_.begin(), queuedKeys_.end());
        queuedKeys_.clear();
        pointers_.swap(queuedPointers_);
        queuedPointers_.clear();
    }

private:
    std::vector<PointerInput> queuedPointers_;
    std::vector<Key> queuedKeys_;
    std::vector<PointerInput> pointers_;
    std::set<Key> keysDown_;
};

}  // namespace hk
