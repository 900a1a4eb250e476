/*
 * Builds small pictures out of polygons, ellipses and rounded boxes added to a draw list. Later
 * shapes cover earlier ones, so outlines and backs are added first and the order of calls matters.
 * Coordinates have y pointing down and angles are in degrees from the right, so -90 is straight up
 * and rising angles turn clockwise. Skeletons are y up and get flipped before they are fitted.
 */
#include "game/core/PicturePainting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/anim/Skeleton.h"

namespace herd {

namespace {
constexpr float kPi = 3.14159265358979f;
// Enough pieces that a ring as big as a button looks round.
constexpr float kDegreesPerPiece = 8.0f;

hk::Vec2 OnCircle(hk::Vec2 _centre, float _radius, float _degrees) {
    const float a = _degrees * kPi / 180.0f;
    return {_centre.x + std::cos(a) * _radius, _centre.y + std::sin(a) * _radius};
}
}  // namespace

void PicturePainting::Stroke(hk::DrawList& _list, hk::Vec2 _a, hk::Vec2 _b, float _thickness, hk::Color _top,
                             hk::Color _bottom) {
    const hk::Vec2 along = _b - _a;
    const float length = along.Length();
    const float half = _thickness * 0.5f;
    // Equal points would divide by zero below; the two round caps alone then make a dot.
    if (length > 0.0f) {
        // At right angles to the line and half as long as the line is thick: for along (30, 40)
        // and thickness 10 it is (-4, 3).
        const hk::Vec2 n = hk::Vec2{-along.y, along.x} * (half / length);
        const std::array<hk::Vec2, 4> quad{_a + n, _b + n, _b - n, _a - n};
        _list.AddPolygon(quad, _top, _bottom);
    }
    _list.AddEllipse({}, _a, {half, half}, _top, _bottom);
    _list.AddEllipse({}, _b, {half, half}, _top, _bottom);
}

void PicturePainting::Arc(hk::DrawList& _list, hk::Vec2 _centre, float _radius, float _thickness,
                          float _fromDegrees, float _toDegrees, hk::Color _top, hk::Color _bottom) {
    const float inner = _radius - _thickness * 0.5f, outer = _radius + _thickness * 0.5f;
    // From 0 to 90 degrees takes 90 / 8 = 11.25, rounded up to 12 pieces of 7.5. At least one
    // piece keeps the step from dividing by zero on an empty arc, and the step's sign lets an arc
    // run backwards.
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::fabs(_toDegrees - _fromDegrees) / kDegreesPerPiece)));
    const float step = (_toDegrees - _fromDegrees) / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const float a = _fromDegrees + step * static_cast<float>(i), b = a + step;
        const std::array<hk::Vec2, 4> piece{OnCircle(_centre, inner, a), OnCircle(_centre, outer, a),
                                            OnCircle(_centre, outer, b), OnCircle(_centre, inner, b)};
        _list.AddPolygon(piece, _top, _bottom);
    }
}

void PicturePainting::Circle(hk::DrawList& _list, hk::Vec2 _centre, float _radius, hk::Color _top,
                             hk::Color _bottom) {
    _list.AddEllipse({}, _centre, {_radius, _radius}, _top, _bottom);
}

void PicturePainting::Cloud(hk::DrawList& _list, hk::Vec2 _centre, float _width, hk::Color _top,
                            hk::Color _bottom) {
    // All parts are measured in tenths of _width. At width 100 the shape reaches 48 to each side,
    // 38 up and 26 down, so _centre is not its middle in height.
    const float u = _width / 10.0f;
    Circle(_list, {_centre.x - 2.6f * u, _centre.y + 0.4f * u}, 2.2f * u, _top, _bottom);
    Circle(_list, {_centre.x + 2.8f * u, _centre.y + 0.5f * u}, 2.0f * u, _top, _bottom);
    Circle(_list, {_centre.x, _centre.y - 0.8f * u}, 3.0f * u, _top, _bottom);
    _list.AddRoundedRect({}, {_centre.x - 4.8f * u, _centre.y, 9.6f * u, 2.6f * u}, 1.3f * u, _top, _bottom);
}

void PicturePainting::JumpCloud(hk::DrawList& _list, hk::Rect _box) {
    const hk::Color white = hk::Color::Rgb(255, 255, 255);
    const hk::Color shade = hk::Color::Rgb(214, 230, 252);
    const hk::Color top = hk::Color::Rgb(255, 170, 60), bottom = hk::Color::Rgb(240, 110, 40);
    const auto at = [&](float _x, float _y) { return hk::Vec2{_box.x + _x * _box.w, _box.y + _y * _box.h}; };
    // The same cloud, slightly larger and in ink, shows as a rim round the white one; in a box 100
    // wide it sticks out 2.88 at each side.
    Cloud(_list, at(0.5f, 0.74f), 0.96f * _box.w, kInk, kInk);
    Cloud(_list, at(0.5f, 0.74f), 0.9f * _box.w, white, shade);
    const std::array<hk::Vec2, 3> head{at(0.5f, 0.04f), at(0.78f, 0.32f), at(0.22f, 0.32f)};
    _list.AddPolygon(head, top, bottom);
    _list.AddRoundedRect({},
                         {_box.x + 0.41f * _box.w, _box.y + 0.3f * _box.h, 0.18f * _box.w, 0.26f * _box.h},
                         0.04f * _box.w, bottom, bottom);
}

void PicturePainting::Star(hk::DrawList& _list, hk::Vec2 _centre, float _outer, float _inner,
                           hk::Color _color) {
    // A pentagon in the middle and a triangle on each of its sides keeps every piece convex.
    std::array<hk::Vec2, 5> middle;
    // The corners lie halfway between the tips: the first is at -54 degrees, between the tips at
    // -90 and -18.
    for (int i = 0; i < 5; ++i) middle[i] = OnCircle(_centre, _inner, -90.0f + 36.0f + 72.0f * i);
    _list.AddPolygon(middle, _color);
    for (int i = 0; i < 5; ++i) {
        // (i + 4) % 5 is the corner before i without going below 0; tip 0 stands on corners 4 and
        // 0.
        const std::array<hk::Vec2, 3> point{middle[(i + 4) % 5],
                                            OnCircle(_centre, _outer, -90.0f + 72.0f * i), middle[i]};
        _list.AddPolygon(point, _color);
    }
}

void PicturePainting::OutlinedCircle(hk::DrawList& _list, hk::Vec2 _centre, float _radius, float _outline,
                                     hk::Color _outlineColor, hk::Color _top, hk::Color _bottom) {
    Circle(_list, _centre, _radius + _outline, _outlineColor, _outlineColor);
    Circle(_list, _centre, _radius, _top, _bottom);
}

void PicturePainting::OutlinedBox(hk::DrawList& _list, hk::Rect _box, float _radius, float _outline,
                                  hk::Color _outlineColor, hk::Color _top, hk::Color _bottom) {
    const hk::Rect around{_box.x - _outline, _box.y - _outline, _box.w + 2.0f * _outline,
                          _box.h + 2.0f * _outline};
    // The corner radius grows with the box, which keeps the outline equally wide round the
    // corners.
    _list.AddRoundedRect({}, around, _radius + _outline, _outlineColor, _outlineColor);
    _list.AddRoundedRect({}, _box, _radius, _top, _bottom);
}

void PicturePainting::SkeletonAtRest(hk::DrawList& _list, hk::Vec2 _size,
                                     const std::shared_ptr<const hk::SkeletonData>& _data,
                                     const std::string& _skin, FigureScale _scale) {
    hk::Skeleton skeleton(_data);
    skeleton.SetSkin(_skin);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransforms();

    // Drawn once upside right (skeletons are y up) to find how far the shapes reach.
    const hk::Affine flip{1, 0, 0, -1, 0, 0};
    hk::DrawList trial;
    skeleton.Draw(trial, flip);
    // Start values that the first point replaces; lowest() is needed because min() of a float is
    // the smallest positive normal number.
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (const auto& command : trial.Commands())
        for (const hk::Vec2 p : trial.Points(command)) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    // With no points right stays below left, and a flat figure has no area to fit, so nothing is
    // drawn.
    if (!(right > left) || !(bottom > top)) return;

    const float scale = _scale(_size, {right - left, bottom - top});
    const hk::Vec2 centre{(left + right) * 0.5f, (top + bottom) * 0.5f};
    // Brings the middle of the figure to the middle of _size. For a figure from 10 to 50 across,
    // scale 4 and width 200, the shift is 100 - 30 * 4 = -20, so it spans 20 to 180.
    const hk::Affine fit{
        scale, 0, 0, scale, _size.x * 0.5f - centre.x * scale, _size.y * 0.5f - centre.y * scale};
    // The flip is applied first, as in the trial, because the bounds were measured on flipped
    // points.
    skeleton.Draw(_list, fit * flip);
}

}  // namespace herd
