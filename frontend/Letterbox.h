// How the 1920x1080 reference canvas sits in a window of another shape: scaled to fit, centred, with
// bars on the two sides that are too long.
#pragma once

#include "engine/core/Math.h"

namespace hk {

struct Letterbox {
    float scale = 1.0f;  // output pixels per canvas unit
    Vec2 offset;         // where the canvas's top-left corner lands in the output

    // The canvas fitted into an output of the given size (window points or pixels).
    static Letterbox Fit(Vec2 _outputSize);

    Vec2 ToOutput(Vec2 _canvas) const { return offset + _canvas * scale; }
    Vec2 ToCanvas(Vec2 _output) const { return (_output - offset) / scale; }
    // The canvas's rectangle in the output.
    Rect CanvasRect() const;
};

}  // namespace hk
