/*
 * Scales by the tighter of the two axis ratios and splits the leftover space evenly into the
 * offset.
 */
#include "frontend/Letterbox.h"

#include <algorithm>

#include "engine/core/Units.h"

namespace hk {

Letterbox Letterbox::Fit(Vec2 _outputSize) {
    Letterbox box;
    // A window shrunk to nothing still maps somewhere finite.
    const Vec2 size{std::max(_outputSize.x, 1.0f), std::max(_outputSize.y, 1.0f)};
    // A 1920x1200 output gives min(1, 1.11) = 1 and an offset of (0, 60).
    box.scale = std::min(size.x / kReferenceWidth, size.y / kReferenceHeight);
    box.offset = {(size.x - kReferenceWidth * box.scale) * 0.5f,
                  (size.y - kReferenceHeight * box.scale) * 0.5f};
    return box;
}

Rect Letterbox::CanvasRect() const {
    return {offset.x, offset.y, kReferenceWidth * scale, kReferenceHeight * scale};
}

}  // namespace hk
