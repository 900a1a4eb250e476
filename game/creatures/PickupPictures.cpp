#include "game/creatures/PickupPictures.h"

#include <algorithm>
#include <array>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Affine;
using hk::Color;
using hk::Rect;
using hk::Vec2;
using P = PicturePainting;

constexpr Color kShine = Color::Rgb(255, 255, 255, 170);
constexpr float kLine = 6.0f;  // outline width, in picture pixels

// An ellipse turned by _degrees about its centre, drawn first _grow wider in the outline colour.
void Ellipse(hk::DrawList& _list, Vec2 _center, Vec2 _radii, float _degrees, Color _top, Color _bottom,
             float _grow = 0.0f) {
    const Affine at = Affine::Make(_center, _degrees, {1.0f, 1.0f});
    if (_grow > 0.0f) _list.AddEllipse(at, {}, {_radii.x + _grow, _radii.y + _grow}, P::kInk, P::kInk);
    _list.AddEllipse(at, {}, _radii, _top, _bottom);
}

// A four-pointed twinkle: two thin diamonds crossed.
void Twinkle(hk::DrawList& _list, Vec2 _c, float _r, Color _color) {
    const float t = _r * 0.22f;
    const std::array<Vec2, 4> upright{Vec2{_c.x, _c.y - _r}, Vec2{_c.x + t, _c.y}, Vec2{_c.x, _c.y + _r},
                                      Vec2{_c.x - t, _c.y}};
    const std::array<Vec2, 4> across{Vec2{_c.x - _r, _c.y}, Vec2{_c.x, _c.y - t}, Vec2{_c.x + _r, _c.y},
                                     Vec2{_c.x, _c.y + t}};
    _list.AddPolygon(upright, _color);
    _list.AddPolygon(across, _color);
}

// A plump green bin bag tied at the top with a yellow band, its ears sticking up.
void PaintTrashBag(hk::DrawList& _list, Vec2 _size) {
    const float w = _size.x, h = _size.y;
    const Color bag = Color::Rgb(112, 190, 120);
    const Color bagShade = Color::Rgb(52, 128, 84);
    const Color band = Color::Rgb(255, 214, 72);
    const Color fold = Color::Rgb(40, 104, 70, 150);
    Ellipse(_list, {w * 0.38f, h * 0.14f}, {w * 0.12f, h * 0.07f}, 35.0f, bag, bag, kLine);
    Ellipse(_list, {w * 0.62f, h * 0.14f}, {w * 0.12f, h * 0.07f}, -35.0f, bag, bag, kLine);
    const std::array<Vec2, 4> neckOuter{Vec2{w * 0.42f - kLine, h * 0.2f}, Vec2{w * 0.58f + kLine, h * 0.2f},
                                        Vec2{w * 0.7f + kLine, h * 0.42f}, Vec2{w * 0.3f - kLine, h * 0.42f}};
    _list.AddPolygon(neckOuter, P::kInk);
    const std::array<Vec2, 4> neck{Vec2{w * 0.42f, h * 0.2f}, Vec2{w * 0.58f, h * 0.2f},
                                   Vec2{w * 0.7f, h * 0.44f}, Vec2{w * 0.3f, h * 0.44f}};
    PicturePainting::OutlinedBox(_list, Rect{w * 0.1f, h * 0.36f, w * 0.8f, h * 0.58f}, w * 0.3f, kLine,
                                 P::kInk, bag, bagShade);
    // The neck shades into the body below it.
    _list.AddPolygon(neck, bag, Color::Lerp(bag, bagShade, 0.14f));
    // Creases running down from the knot.
    PicturePainting::Stroke(_list, {w * 0.45f, h * 0.32f}, {w * 0.36f, h * 0.58f}, kLine * 0.8f, fold, fold);
    PicturePainting::Stroke(_list, {w * 0.55f, h * 0.32f}, {w * 0.64f, h * 0.58f}, kLine * 0.8f, fold, fold);
    PicturePainting::OutlinedBox(_list, Rect{w * 0.38f, h * 0.2f, w * 0.24f, h * 0.07f}, h * 0.03f, kLine,
                                 P::kInk, band, band);
    Ellipse(_list, {w * 0.28f, h * 0.64f}, {w * 0.05f, h * 0.14f}, 14.0f, kShine, kShine);
}

// A shiny gold coin: a thick rim, a sunken face with a raised star and a twinkle on the rim.
void PaintCoin(hk::DrawList& _list, Vec2 _size) {
    const float w = _size.x, h = _size.y;
    const Vec2 c{w * 0.5f, h * 0.5f};
    const float r = std::min(w, h) * 0.5f;
    const Color rim = Color::Rgb(255, 222, 90);
    const Color rimShade = Color::Rgb(232, 156, 28);
    const Color face = Color::Rgb(240, 172, 40);
    const Color faceLight = Color::Rgb(255, 214, 84);
    const Color starDark = Color::Rgb(196, 120, 20);
    const Color starLight = Color::Rgb(255, 248, 196);
    PicturePainting::OutlinedCircle(_list, c, r - kLine, kLine, P::kInk, rim, rimShade);
    // The face shades the other way from the rim, so it looks pressed in.
    PicturePainting::Circle(_list, c, r * 0.72f, face, faceLight);
    PicturePainting::Star(_list, {c.x, c.y + r * 0.03f}, r * 0.5f, r * 0.21f, starDark);
    PicturePainting::Star(_list, c, r * 0.44f, r * 0.18f, starLight);
    Ellipse(_list, {c.x - r * 0.5f, c.y - r * 0.42f}, {r * 0.1f, r * 0.2f}, 40.0f, kShine, kShine);
    Twinkle(_list, {c.x + r * 0.58f, c.y - r * 0.62f}, r * 0.3f, Color::Rgb(255, 255, 255));
}

}  // namespace

void PickupPictures::Register(hk::PictureLibrary& _library) {
    _library.Register(kTrashBag, {150.0f, 150.0f}, PaintTrashBag);
    _library.Register(kCoin, {140.0f, 140.0f}, PaintCoin);
}

}  // namespace herd
