/*
 * Finds how much of each pixel in a row a convex outline covers. The constructor turns the points
 * into downward edges and a row range, then Compute intersects one row's sub-rows with those edges
 * and splits its columns into a solid middle and partly covered ends. The partial values live in
 * one buffer reused by every row, so a Row must be read through At before the next Compute.
 */
#include "frontend/ConvexCoverage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hk {

ConvexCoverage::ConvexCoverage(std::span<const Vec2> _points, int _width, int _height)
    : width_(std::max(_width, 0)), coverage_(static_cast<size_t>(width_), 0.0f) {
    // Leaving here keeps the row range at 0 to -1, so Compute returns an empty row whatever it is
    // asked for.
    if (_points.size() < 3 || width_ == 0) return;
    top_ = bottom_ = _points[0].y;
    for (size_t i = 0; i < _points.size(); ++i) {
        Vec2 a = _points[i], b = _points[(i + 1) % _points.size()];
        top_ = std::min(top_, a.y);
        bottom_ = std::max(bottom_, a.y);
        if (a.y == b.y) continue;  // flat: no sub-row crosses it
        if (a.y > b.y) std::swap(a, b);
        edges_.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)});
    }
    firstRow_ = std::max(0, static_cast<int>(std::floor(top_)));
    lastRow_ = std::min(_height - 1, static_cast<int>(std::ceil(bottom_)));
}

// Adds one sub-row's run [_left, _right) to columns [_from, _to].
void ConvexCoverage::Accumulate(float _left, float _right, int _from, int _to) {
    for (int c = _from; c <= _to; ++c) {
        // A run from 2.25 to 4 overlaps column 2 by 0.75 and adds a quarter of that, 0.1875.
        const float overlap = std::min(_right, c + 1.0f) - std::max(_left, static_cast<float>(c));
        if (overlap > 0.0f) coverage_[c] += overlap / kSubRows;
    }
}

ConvexCoverage::Row ConvexCoverage::Compute(int _row) {
    // Clears just the columns the previous call wrote; a range of 0 to -1 clears nothing.
    for (int range = 0; range < 4; range += 2)
        std::fill(coverage_.begin() + dirty_[range], coverage_.begin() + dirty_[range + 1] + 1, 0.0f);
    dirty_ = {0, -1, 0, -1};
    Row row;
    if (_row < firstRow_ || _row > lastRow_) return row;

    // A convex outline crosses each sub-row in one run: from the leftmost to the rightmost crossing.
    std::array<float, kSubRows> lefts{}, rights{};
    // Outer bounds span what any sub-row touches, inner bounds what all of them share. A sub-row
    // without crossings turns the inner bounds inside out, so no column is solid.
    float outerLeft = 1e30f, outerRight = -1e30f, innerLeft = -1e30f, innerRight = 1e30f;
    for (int sub = 0; sub < kSubRows; ++sub) {
        const float y = _row + (sub + 0.5f) / kSubRows;
        float left = 1e30f, right = -1e30f;
        for (const Edge& e : edges_) {
            if (y < e.top || y >= e.bottom) continue;
            const float x = e.x + (y - e.top) * e.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        lefts[sub] = std::max(left, 0.0f);
        rights[sub] = std::min(right, static_cast<float>(width_));
        outerLeft = std::min(outerLeft, lefts[sub]);
        outerRight = std::max(outerRight, rights[sub]);
        innerLeft = std::max(innerLeft, lefts[sub]);
        innerRight = std::min(innerRight, rights[sub]);
    }
    if (outerRight <= outerLeft) return row;
    row.first = static_cast<int>(outerLeft);
    row.last = std::min(static_cast<int>(std::ceil(outerRight)) - 1, width_ - 1);
    if (innerRight > innerLeft) {
        // Rounding inwards keeps only whole columns: 2.3 to 6.8 gives 3 to 5.
        row.solidFirst = static_cast<int>(std::ceil(innerLeft));
        row.solidLast = static_cast<int>(std::floor(innerRight)) - 1;
    }
    const bool solid = row.solidLast >= row.solidFirst;
    // Only the columns outside the solid part are counted sub-row by sub-row.
    dirty_ = solid ? std::array<int, 4>{row.first, row.solidFirst - 1, row.solidLast + 1, row.last}
                   : std::array<int, 4>{row.first, row.last, 0, -1};
    for (int sub = 0; sub < kSubRows; ++sub) {
        if (rights[sub] <= lefts[sub]) continue;
        for (int range = 0; range < 4; range += 2)
            Accumulate(lefts[sub], rights[sub], dirty_[range], dirty_[range + 1]);
    }
    return row;
}

}  // namespace hk
