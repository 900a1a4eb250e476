#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "frontend/ConvexCoverage.h"
#include "frontend/PixelCanvas.h"

namespace hk {
namespace {

// The share of a pixel inside a convex outline, by brute force: 16x16 sample points.
float SampledCoverage(std::span<const Vec2> _points, int _x, int _y) {
    constexpr int kSamples = 16;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
            const Vec2 p{_x + (sx + 0.5f) / kSamples, _y + (sy + 0.5f) / kSamples};
            bool positive = false, negative = false;
            for (size_t i = 0; i < _points.size(); ++i) {
                const Vec2 a = _points[i], b = _points[(i + 1) % _points.size()];
                const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                positive |= cross > 0;
                negative |= cross < 0;
            }
            inside += !(positive && negative);
        }
    return static_cast<float>(inside) / (kSamples * kSamples);
}

std::vector<Vec2> Ellipse(Vec2 _c, Vec2 _r, float _degrees, int _n) {
    std::vector<Vec2> out;
    const float turn = _degrees * 3.14159265f / 180.0f;
    for (int i = 0; i < _n; ++i) {
        const float a = 6.2831853f * i / _n;
        const Vec2 local{std::cos(a) * _r.x, std::sin(a) * _r.y};
        out.push_back(_c + Vec2{local.x * std::cos(turn) - local.y * std::sin(turn),
                                local.x * std::sin(turn) + local.y * std::cos(turn)});
    }
    return out;
}

TEST(ConvexCoverage, MatchesSamplingForAnyShapeAndIsClippedToTheImage) {
    const std::vector<std::vector<Vec2>> shapes = {
        {{2.3f, 1.7f}, {28.6f, 3.1f}, {12.2f, 25.9f}},                     // a slanted triangle
        {{5.5f, 5.5f}, {20.25f, 5.5f}, {20.25f, 17.75f}, {5.5f, 17.75f}},  // an off-grid box
        {{-6.0f, 10.0f}, {16.0f, -4.0f}, {38.0f, 10.0f}, {16.0f, 24.0f}},  // a diamond past every side
        Ellipse({16, 12}, {13.3f, 6.1f}, 25.0f, 28),                       // a turned ellipse
        {{10.0f, 10.0f}, {10.2f, 10.0f}, {10.2f, 20.0f}, {10.0f, 20.0f}},  // a hair-thin sliver
    };
    constexpr int kW = 32, kH = 24;
    for (size_t s = 0; s < shapes.size(); ++s) {
        ConvexCoverage coverage(shapes[s], kW, kH);
        float worst = 0.0f;
        for (int y = 0; y < kH; ++y) {
            const ConvexCoverage::Row row = coverage.Compute(y);
            for (int x = 0; x < kW; ++x) {
                const bool touched = !row.Empty() && x >= row.first && x <= row.last;
                const float got = touched ? coverage.At(row, x) : 0.0f;
                worst = std::max(worst, std::abs(got - SampledCoverage(shapes[s], x, y)));
            }
            if (!row.Empty()) {
                EXPECT_GE(row.first, 0);
                EXPECT_LT(row.last, kW);
            }
        }
        // Four sub-rows resolve vertical position to a quarter pixel at worst.
        EXPECT_LT(worst, 0.26f) << "shape " << s;
    }
}

TEST(PixelCanvas, FillsWithSoftEdgesGradientsAndStraightAlpha) {
    PixelCanvas canvas(20, 20);
    // Pixel-aligned on the left and top, half way through column 10 on the right.
    const std::array<Vec2, 4> box = {Vec2{2, 2}, Vec2{10.5f, 2}, Vec2{10.5f, 18}, Vec2{2, 18}};
    canvas.FillConvex(box, Color::Rgb(255, 0, 0), Color::Rgb(0, 0, 255));
    const Color top = canvas.PixelAt(5, 2), bottom = canvas.PixelAt(5, 17), edge = canvas.PixelAt(10, 9);
    EXPECT_GT(top.r, 0.9f);
    EXPECT_GT(bottom.b, 0.9f);
    EXPECT_FLOAT_EQ(top.a, 1.0f);
    // The half-covered column keeps the colour and takes half the alpha.
    EXPECT_NEAR(edge.a, 0.5f, 0.01f);
    EXPECT_NEAR(edge.r + edge.b, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(canvas.PixelAt(1, 9).a, 0.0f);
    EXPECT_FLOAT_EQ(canvas.PixelAt(11, 9).a, 0.0f);

    // Half-transparent green over the red-blue: over-compositing on an opaque pixel stays opaque.
    canvas.FillConvex(box, Color::Rgb(0, 255, 0, 128), Color::Rgb(0, 255, 0, 128));
    const Color mixed = canvas.PixelAt(5, 2);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
    EXPECT_NEAR(mixed.g, 0.5f, 0.02f);
    EXPECT_NEAR(mixed.r, 0.5f, 0.05f);
}

TEST(PixelCanvas, BleedingColoursTheRimButLeavesItTransparent) {
    PixelCanvas canvas(8, 8);
    const std::array<Vec2, 4> box = {Vec2{2, 2}, Vec2{6, 2}, Vec2{6, 6}, Vec2{2, 6}};
    canvas.FillConvex(box, Color::Rgb(0, 200, 100), Color::Rgb(0, 200, 100));
    canvas.BleedEdges();
    const Color rim = canvas.PixelAt(1, 3), far = canvas.PixelAt(7, 7);
    EXPECT_FLOAT_EQ(rim.a, 0.0f);
    EXPECT_NEAR(rim.g, 200 / 255.0f, 0.01f);
    EXPECT_FLOAT_EQ(far.g, 0.0f);  // two pixels away: untouched
}

}  // namespace
}  // namespace hk
