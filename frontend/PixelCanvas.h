// A small CPU painter: an RGBA image (straight alpha) that convex polygons with a vertical gradient and
// text bitmaps are composited onto, with smooth edges. Pictures are painted with it once, then uploaded
// as textures, so they look the same on every renderer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

class PixelCanvas {
public:
    PixelCanvas(int _width, int _height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bytes R, G, B, A per pixel, rows top to bottom.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    Color PixelAt(int _x, int _y) const;

    // A convex outline in pixel coordinates, _top colour at its highest point, _bottom at its lowest.
    void FillConvex(std::span<const Vec2> _points, Color _top, Color _bottom);
    // An 8-bit coverage bitmap (e.g. a glyph run) in _color with its top-left corner at (_x, _y).
    void BlendCoverage(std::span<const uint8_t> _coverage, int _w, int _h, int _pitch, int _x, int _y,
                       Color _color);

    // Gives fully transparent pixels next to painted ones their neighbours' colour, so a scaled picture
    // blends its edges with its own colours, not with black.
    void BleedEdges();

private:
    void BlendPixel(int _x, int _y, Color _color, float _coverage);

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace hk
