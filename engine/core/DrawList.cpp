#include "engine/core/DrawList.h"

#include <algorithm>
#include <cmath>

namespace hk {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kEllipseSegments = 28;
constexpr int kCornerSegments = 5;

// Points on the unit circle, worked out once: a herd of skeletons draws thousands of ellipses a frame.
struct UnitCircles {
    Vec2 ellipse[kEllipseSegments];
    Vec2 corners[4][kCornerSegments + 1];  // a quarter turn each, starting at six o'clock
};

const UnitCircles& Circles() {
    static const UnitCircles circles = [] {
        UnitCircles c;
        for (int i = 0; i < kEllipseSegments; ++i) {
            const float a = 2.0f * kPi * i / kEllipseSegments;
            c.ellipse[i] = {std::cos(a), std::sin(a)};
        }
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= kCornerSegments; ++i) {
                const float a = (-90.0f + 90.0f * corner + 90.0f * i / kCornerSegments) * kPi / 180.0f;
                c.corners[corner][i] = {std::cos(a), std::sin(a)};
            }
        }
        return c;
    }();
    return circles;
}
}  // namespace

void DrawList::AddPolygon(std::span<const Vec2> _points, Color _top, Color _bottom) {
    if (_points.size() < 3) return;
    Command c;
    c.kind = Command::Kind::Polygon;
    c.firstPoint = static_cast<uint32_t>(points_.size());
    c.pointCount = static_cast<uint32_t>(_points.size());
    c.color = _top;
    c.color2 = _bottom;
    points_.insert(points_.end(), _points.begin(), _points.end());
    commands_.push_back(std::move(c));
}

Vec2* DrawList::NewPolygon(uint32_t _pointCount, Color _top, Color _bottom) {
    Command& c = commands_.emplace_back();
    c.kind = Command::Kind::Polygon;
    c.firstPoint = static_cast<uint32_t>(points_.size());
    c.pointCount = _pointCount;
    c.color = _top;
    c.color2 = _bottom;
    points_.resize(points_.size() + _pointCount);
    return points_.data() + c.firstPoint;
}

void DrawList::AddRoundedRect(const Affine& _toScreen, Rect _local, float _radius, Color _top,
                              Color _bottom) {
    const float r = std::clamp(_radius, 0.0f, std::min(_local.w, _local.h) * 0.5f);
    if (r <= 0.0f) {
        Vec2* out = NewPolygon(4, _top, _bottom);
        for (Vec2 p : {Vec2{_local.x, _local.y}, Vec2{_local.x + _local.w, _local.y},
                       Vec2{_local.x + _local.w, _local.y + _local.h}, Vec2{_local.x, _local.y + _local.h}})
            *out++ = _toScreen.Apply(p);
        return;
    }
    const Vec2 centers[4] = {{_local.x + _local.w - r, _local.y + r},
                             {_local.x + _local.w - r, _local.y + _local.h - r},
                             {_local.x + r, _local.y + _local.h - r},
                             {_local.x + r, _local.y + r}};
    const UnitCircles& circles = Circles();
    Vec2* out = NewPolygon(4 * (kCornerSegments + 1), _top, _bottom);
    for (int corner = 0; corner < 4; ++corner)
        for (Vec2 u : circles.corners[corner]) *out++ = _toScreen.Apply(centers[corner] + u * r);
}

void DrawList::AddEllipse(const Affine& _toScreen, Vec2 _center, Vec2 _radii, Color _top, Color _bottom) {
    Vec2* out = NewPolygon(kEllipseSegments, _top, _bottom);
    for (Vec2 u : Circles().ellipse) *out++ = _toScreen.Apply(_center + Vec2{u.x * _radii.x, u.y * _radii.y});
}

void DrawList::AddText(Rect _screen, std::string _text, float _fontSize, Color _color, Align _align,
                       bool _bold, float _rotation) {
    Command c;
    c.kind = Command::Kind::Text;
    c.rect = _screen;
    c.text = std::move(_text);
    c.fontSize = _fontSize;
    c.color = _color;
    c.align = _align;
    c.bold = _bold;
    c.rotation = _rotation;
    commands_.push_back(std::move(c));
}

void DrawList::AddPicture(Rect _screen, std::string _name, Color _tint, float _rotation, float _fillAmount,
                          FillMethod _fillMethod) {
    Command c;
    c.kind = Command::Kind::Picture;
    c.rect = _screen;
    c.text = std::move(_name);
    c.color = _tint;
    c.rotation = _rotation;
    c.fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f);
    c.fillMethod = _fillMethod;
    commands_.push_back(std::move(c));
}

}  // namespace hk
