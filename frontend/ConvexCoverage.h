// How much of each pixel a convex outline covers, one pixel row at a time: four sub-rows per row, each
// crossing the outline in one run whose ends count by their exact overlap with a pixel. Columns that
// every sub-row covers whole form the row's solid part and are not counted one by one, so a big shape
// costs about as much as its outline. Both CPU paths use it: painting pictures, and drawing polygons on
// SDL's software renderer as runs of pixels.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

class ConvexCoverage {
public:
    // One row: columns [first, last] are touched; [solidFirst, solidLast] (possibly empty) are covered
    // whole; the others have their coverage (0..1) in Coverage()[column].
    struct Row {
        int first = 0;
        int last = -1;
        int solidFirst = 0;
        int solidLast = -1;
        bool Empty() const { return last < first; }
        bool Solid(int _column) const { return _column >= solidFirst && _column <= solidLast; }
    };

    // _points in pixels; only columns [0, _width) and rows [0, _height) are computed.
    ConvexCoverage(std::span<const Vec2> _points, int _width, int _height);

    int FirstRow() const { return firstRow_; }
    int LastRow() const { return lastRow_; }
    float Top() const { return top_; }
    float Bottom() const { return bottom_; }

    Row Compute(int _row);
    // The coverage of a column of the row last computed.
    float At(const Row& _row, int _column) const { return _row.Solid(_column) ? 1.0f : coverage_[_column]; }

private:
    static constexpr int kSubRows = 4;
    // An edge that is not flat: where it starts (its upper end) and how far x moves per unit of y.
    struct Edge {
        float top;
        float bottom;
        float x;
        float slope;
    };
    void Accumulate(float _left, float _right, int _from, int _to);

    std::vector<Edge> edges_;
    int width_;
    float top_ = 0.0f;
    float bottom_ = 0.0f;
    int firstRow_ = 0;
    int lastRow_ = -1;
    std::vector<float> coverage_;
    std::array<int, 4> dirty_{0, -1, 0, -1};  // the two column ranges written last time
};

}  // namespace hk
