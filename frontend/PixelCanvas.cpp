/*
 * Draws on the CPU into four bytes per pixel, red, green, blue and straight alpha, starting fully
 * transparent. FillConvex and BlendCoverage reduce their shapes to a coverage per pixel and leave
 * the mixing to BlendPixel, so later shapes lie over earlier ones. BleedEdges is a finishing pass
 * that changes colours but not alpha.
 */
#include "frontend/PixelCanvas.h"

#include <algorithm>
#include <cmath>

#include "frontend/ConvexCoverage.h"

namespace hk {

namespace {
uint8_t ToByte(float _v) { return static_cast<uint8_t>(std::lround(std::clamp(_v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

PixelCanvas::PixelCanvas(int _width, int _height)
    : width_(std::max(_width, 1)),
      height_(std::max(_height, 1)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

Color PixelCanvas::PixelAt(int _x, int _y) const {
    const uint8_t* p = &pixels_[(static_cast<size_t>(_y) * width_ + _x) * 4];
    return Color::Rgb(p[0], p[1], p[2], p[3]);
}

void PixelCanvas::BlendPixel(int _x, int _y, Color _color, float _coverage) {
    const float sa = _color.a * std::min(_coverage, 1.0f);
    // Leaving here also keeps outA above zero, which mix divides by.
    if (sa <= 0.0f) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(_y) * width_ + _x) * 4];
    const float da = p[3] / 255.0f;
    // White at 0.5 over opaque black gives outA = 0.5 + 1 * 0.5 = 1 and channels of 0.5, stored as
    // 128.
    const float outA = sa + da * (1.0f - sa);
    // "Over" on straight alpha: colours weighted by how much each side shows.
    const auto mix = [&](float _s, uint8_t _d) { return (_s * sa + _d / 255.0f * da * (1.0f - sa)) / outA; };
    p[0] = ToByte(mix(_color.r, p[0]));
    p[1] = ToByte(mix(_color.g, p[1]));
    p[2] = ToByte(mix(_color.b, p[2]));
    p[3] = ToByte(outA);
}

void PixelCanvas::FillConvex(std::span<const Vec2> _points, Color _top, Color _bottom) {
    ConvexCoverage coverage(_points, width_, height_);
    const float span = coverage.Bottom() - coverage.Top();
    for (int row = coverage.FirstRow(); row <= coverage.LastRow(); ++row) {
        const ConvexCoverage::Row cover = coverage.Compute(row);
        // The gradient is sampled at the row's centre: with Top 10 and Bottom 20, row 12 gets 2.5
        // / 10 = 0.25. A shape without height takes the top colour.
        const float t = span > 0.0f ? std::clamp((row + 0.5f - coverage.Top()) / span, 0.0f, 1.0f) : 0.0f;
        const Color color = Color::Lerp(_top, _bottom, t);
        for (int c = cover.first; c <= cover.last; ++c) BlendPixel(c, row, color, coverage.At(cover, c));
    }
}

void PixelCanvas::BlendCoverage(std::span<const uint8_t> _coverage, int _w, int _h, int _pitch, int _x,
                                int _y, Color _color) {
    // Clips to the canvas: with _y = -3 the first row read is 3, which lands on canvas row 0.
    for (int row = std::max(0, -_y); row < _h && _y + row < height_; ++row) {
        for (int col = std::max(0, -_x); col < _w && _x + col < width_; ++col) {
            const size_t at = static_cast<size_t>(row) * _pitch + col;
            if (at >= _coverage.size()) return;
            BlendPixel(_x + col, _y + row, _color, _coverage[at] / 255.0f);
        }
    }
}

void PixelCanvas::BleedEdges() {
    const std::vector<uint8_t> source = pixels_;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
            if (p[3] != 0) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    const uint8_t* n = &source[(static_cast<size_t>(ny) * width_ + nx) * 4];
                    // Only neighbours that show something count, so colour spreads exactly one
                    // pixel beyond the drawn shapes.
                    if (n[3] == 0) continue;
                    for (int i = 0; i < 3; ++i) sum[i] += n[i];
                    ++count;
                }
            }
            if (count == 0) continue;
            // Two neighbours with red 200 and 100 give 150. Alpha stays 0, so the pixel itself
            // remains invisible.
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(sum[i] / count);
        }
    }
}

}  // namespace hk
