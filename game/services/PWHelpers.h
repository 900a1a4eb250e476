// Small maths the play objects share.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Plumwick {

class PWHelpers {
public:
    // The point at _speed (clamped to 0..1) along the curve from _a to _c that bends toward _b: the blend
    // of the blends a->b and b->c. Used for the arcs creatures and cups fly along.
    static hk::Vec2 QuadraticLinearInterpolation(hk::Vec2 _a, hk::Vec2 _b, hk::Vec2 _c, float _speed) {
        const float t = std::clamp(_speed, 0.0f, 1.0f);
        return hk::Vec2::Lerp(hk::Vec2::Lerp(_a, _b, t), hk::Vec2::Lerp(_b, _c, t), t);
    }
};

}  // namespace Plumwick
