// An axis-aligned box in scene space (y up): what trigger volumes are tested with.
#pragma once

#include "engine/core/Math.h"

namespace hk {

struct Aabb {
    Vec2 min;
    Vec2 max;

    // Boxes that only share an edge do not overlap: clouds laid side by side must not touch each other.
    constexpr bool Overlaps(const Aabb& _o) const {
        return min.x < _o.max.x && _o.min.x < max.x && min.y < _o.max.y && _o.min.y < max.y;
    }
    constexpr bool operator==(const Aabb&) const = default;
};

}  // namespace hk
