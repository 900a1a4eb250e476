// Small value types shared by the whole runtime: 2D vectors, colours, rectangles and 2D affine transforms.
#pragma once

#include <cmath>
#include <cstdint>

namespace hk {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    // Starts at the origin.
    constexpr Vec2() = default;
    constexpr Vec2(float _x, float _y) : x(_x), y(_y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison without tolerance, so the smallest difference counts as a change.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped: 0 gives a, 1 gives b, and 1.5 goes half the distance past b.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

// Opaque white by default, which leaves the other colour unchanged when the two are multiplied.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Rgb(uint8_t _r, uint8_t _g, uint8_t _b, uint8_t _a = 255) {
        // Maps 0..255 to 0..1, so 51 becomes 0.2.
        return {_r / 255.0f, _g / 255.0f, _b / 255.0f, _a / 255.0f};
    }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // top
    float w = 0.0f;
    float h = 0.0f;

    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine transform: [a c tx; b d ty].
struct Affine {
    // The defaults are the identity, so Affine{} leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Affine&) const = default;

    // Scales first, then turns, then moves: with position (10, 20), 90 degrees and scale (2, 3),
    // the point (1, 0) becomes (2, 0), then (0, 2), then (10, 22), up to rounding.
    static Affine Make(Vec2 _position, float _degrees, Vec2 _scale) {
        // Most objects are not turned; skip the trigonometry for them.
        const float rad = _degrees * 3.14159265358979f / 180.0f;
        const float cs = _degrees == 0.0f ? 1.0f : std::cos(rad),
                    sn = _degrees == 0.0f ? 0.0f : std::sin(rad);
        return {cs * _scale.x, sn * _scale.x, -sn * _scale.y, cs * _scale.y, _position.x, _position.y};
    }
    // The right-hand transform is applied first, so a parent's world matrix goes on the left of
    // the child's local one.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Inverse() const {
        const float det = a * d - b * c;
        // A zero scale on either axis flattens the plane and cannot be undone; the identity is
        // returned instead of dividing by zero.
        if (det == 0.0f) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The move is undone through the inverted axes: scale 2 with tx 10 gives scale 0.5 with tx
        // -5, so 20 goes back to 5.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The direction of the turned x axis, within -180..180: an angle of 270 reads back as about
    // -90.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
    // The lengths of the two transformed axes, hence never negative.
    Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace hk
