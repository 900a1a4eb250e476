/*
 * Paints five pictures out of plain shapes and registers each with the library under a name, a
 * size and its paint function. The painters place shapes by fractions of the size they are given,
 * with y growing downwards, while the outline width kLine stays a fixed number of pixels. Later
 * shapes cover earlier ones, so a larger ink shape usually goes down first and the coloured one on
 * top of it. The order of the drawing calls is therefore part of each picture.
 */
#include "game/creatures/CreaturePictures.h"

#include <array>
#include <utility>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Color;
using hk::Rect;
using hk::Vec2;

using P = PicturePainting;

constexpr Color kBubbleTop = Color::Rgb(255, 255, 255);
constexpr Color kBubbleBottom = Color::Rgb(236, 232, 248);
constexpr float kLine = 6.0f;  // outline width, in picture pixels

void PaintBubble(hk::DrawList& _list, Vec2 _size) {
    // At the registered 240 by 180 the body is 144 high with a corner radius of about 55, which
    // leaves 36 below it for the tail.
    const float bodyH = _size.y * CreaturePictures::kBubbleBodyShare;
    const float radius = bodyH * 0.38f;
    const float cx = _size.x * 0.5f;
    const float tailW = _size.x * 0.11f;
    // The outline is the same shapes drawn larger underneath.
    const std::array<Vec2, 3> tailOuter{Vec2{cx - tailW - kLine, bodyH - radius * 0.5f},
                                        Vec2{cx + tailW + kLine, bodyH - radius * 0.5f}, Vec2{cx, _size.y}};
    // The tail's base lies half a radius above the body's lower edge, about 27 pixels at the
    // registered size, so the two ink shapes overlap without a gap.
    _list.AddPolygon(tailOuter, P::kInk);
    _list.AddRoundedRect({}, Rect{0, 0, _size.x, bodyH}, radius, P::kInk, P::kInk);
    _list.AddRoundedRect({}, Rect{kLine, kLine, _size.x - 2 * kLine, bodyH - 2 * kLine}, radius - kLine,
                         kBubbleTop, kBubbleBottom);
    // Drawn after the body's fill so that it covers the ink along the bottom edge and opens the
    // body into the tail; its colour matches the foot of the body's gradient. The tip stops 1.8
    // line widths, 10.8 pixels, short of the ink's tip, because the outline is thinner measured
    // across the slanted sides than straight down.
    const std::array<Vec2, 3> tailInner{Vec2{cx - tailW, bodyH - kLine - radius * 0.5f},
                                        Vec2{cx + tailW, bodyH - kLine - radius * 0.5f},
                                        Vec2{cx, _size.y - kLine * 1.8f}};
    _list.AddPolygon(tailInner, kBubbleBottom);
}

// A milk bottle standing upright: a round teat, a ring, a tall glass half full of milk with marks and a
// heart.
void PaintBottle(hk::DrawList& _list, Vec2 _size) {
    const float w = _size.x, h = _size.y;
    const Color teat = Color::Rgb(255, 180, 100);
    const Color teatShade = Color::Rgb(240, 140, 70);
    const Color ring = Color::Rgb(120, 200, 255);
    const Color ringShade = Color::Rgb(70, 150, 230);
    const Color glass = Color::Rgb(230, 246, 255);
    const Color milk = Color::Rgb(255, 255, 252);
    const Color milkShade = Color::Rgb(238, 236, 226);
    const Color heart = Color::Rgb(255, 110, 160);
    // The teat: a small tip on a dome.
    _list.AddEllipse({}, {w * 0.5f, h * 0.07f}, {w * 0.07f + kLine, h * 0.05f + kLine}, P::kInk, P::kInk);
    _list.AddEllipse({}, {w * 0.5f, h * 0.07f}, {w * 0.07f, h * 0.05f}, teat, teatShade);
    // The dome goes over the tip's lower end: the tip reaches down to 0.12 of the height and the
    // dome starts at 0.1, so the tip seems to rise from behind it.
    _list.AddEllipse({}, {w * 0.5f, h * 0.2f}, {w * 0.17f + kLine, h * 0.1f + kLine}, P::kInk, P::kInk);
    _list.AddEllipse({}, {w * 0.5f, h * 0.2f}, {w * 0.17f, h * 0.1f}, teat, teatShade);
    P::OutlinedBox(_list, {w * 0.22f, h * 0.38f, w * 0.56f, h * 0.58f}, w * 0.14f, kLine, P::kInk, glass,
                   glass);
    // Shares the glass's left edge, width, corner radius and bottom (0.38 + 0.58 and 0.56 + 0.4
    // both give 0.96), so the milk follows the rounded foot of the glass.
    _list.AddRoundedRect({}, Rect{w * 0.22f, h * 0.56f, w * 0.56f, h * 0.4f}, w * 0.14f, milk, milkShade);
    // Spans 0.26 to 0.38 of the height. Painted after the dome, it hides the dome's foot, which
    // reaches 0.3, and it ends where the glass begins.
    P::OutlinedBox(_list, {w * 0.18f, h * 0.26f, w * 0.64f, h * 0.12f}, h * 0.03f, kLine, P::kInk, ring,
                   ringShade);
    // Marks up the side of the glass.
    for (float y : {0.5f, 0.62f, 0.74f})
        _list.AddRoundedRect({}, Rect{w * 0.26f, h * y, w * 0.1f, kLine * 0.8f}, kLine * 0.4f, P::kInk,
                             P::kInk);
    // A heart: two round lobes over a point.
    const float hx = w * 0.56f, hy = h * 0.72f, r = w * 0.075f;
    _list.AddEllipse({}, {hx - r * 0.9f, hy}, {r, r}, heart, heart);
    _list.AddEllipse({}, {hx + r * 0.9f, hy}, {r, r}, heart, heart);
    // The upper corners sit 1.85 r from the centre, just inside the lobes' outer edge at that
    // height (about 1.87 r), so the three shapes join without a step.
    const std::array<Vec2, 3> point{Vec2{hx - r * 1.85f, hy + r * 0.25f},
                                    Vec2{hx + r * 1.85f, hy + r * 0.25f}, Vec2{hx, hy + r * 2.2f}};
    _list.AddPolygon(point, heart);
}

// A fat arrow pointing up, green, with a sparkle beside it.
void PaintGrowArrow(hk::DrawList& _list, Vec2 _size) {
    const float w = _size.x, h = _size.y;
    const Color top = Color::Rgb(120, 230, 110);
    const Color bottom = Color::Rgb(40, 170, 70);
    // _grow is the outline's width: the ink pass uses kLine and the green pass 0. The shaft starts
    // at 0.45 of the height, above the head's base at 0.5, so the two overlap in both passes.
    const auto arrow = [&](float _grow, Color _top, Color _bottom) {
        const std::array<Vec2, 3> head{Vec2{w * 0.5f, h * 0.04f - _grow},
                                       Vec2{w * 0.92f + _grow, h * 0.5f + _grow * 0.5f},
                                       Vec2{w * 0.08f - _grow, h * 0.5f + _grow * 0.5f}};
        // The head's shading ends in the halfway colour and the shaft's starts with it, so the two
        // gradients run on as one.
        _list.AddPolygon(head, _top, Color::Lerp(_top, _bottom, 0.5f));
        _list.AddRoundedRect({}, Rect{w * 0.3f - _grow, h * 0.45f, w * 0.4f + 2 * _grow, h * 0.51f + _grow},
                             w * 0.08f, Color::Lerp(_top, _bottom, 0.5f), _bottom);
    };
    arrow(kLine, P::kInk, P::kInk);
    arrow(0.0f, top, bottom);
    const Color spark = Color::Rgb(255, 225, 77);
    // A diamond centred at 0.86 of the width. Its left corner at 0.80 stays clear of the shaft,
    // which ends at 0.7.
    const std::array<Vec2, 4> star{Vec2{w * 0.86f, h * 0.66f}, Vec2{w * 0.92f, h * 0.76f},
                                   Vec2{w * 0.86f, h * 0.86f}, Vec2{w * 0.80f, h * 0.76f}};
    _list.AddPolygon(star, spark);
}

// An apple eaten down to its core: red ends with a bitten-away middle, a stalk and a leaf.
void PaintAppleCore(hk::DrawList& _list, Vec2 _size) {
    const float w = _size.x, h = _size.y;
    const Color skin = Color::Rgb(240, 70, 80);
    const Color skinShade = Color::Rgb(190, 40, 60);
    const Color flesh = Color::Rgb(255, 246, 214);
    const Color fleshShade = Color::Rgb(238, 222, 170);
    const Color stalk = Color::Rgb(120, 80, 50);
    const Color leaf = Color::Rgb(110, 200, 90);
    _list.AddRoundedRect({}, Rect{w * 0.47f - kLine * 0.5f, 0.0f, kLine * 1.6f, h * 0.2f}, kLine * 0.5f,
                         stalk, stalk);
    _list.AddEllipse({}, {w * 0.66f, h * 0.1f}, {w * 0.14f, h * 0.06f}, leaf, leaf);
    // Each pair is the centre and half height of one red end: the upper covers 0.16 to 0.38 of the
    // height, the lower 0.71 to 0.97.
    for (auto [y, ry] : {std::pair{h * 0.27f, h * 0.11f}, std::pair{h * 0.84f, h * 0.13f}}) {
        _list.AddEllipse({}, {w * 0.5f, y}, {w * 0.42f + kLine, ry + kLine}, P::kInk, P::kInk);
        _list.AddEllipse({}, {w * 0.5f, y}, {w * 0.42f, ry}, skin, skinShade);
    }
    // Laid over both red ends to give the bite its edge. The ink runs from 0.28 to 0.84 of the
    // height and the flesh from 0.3 to 0.82, so 2.6 pixels of ink show above and below at a height
    // of 130.
    _list.AddRoundedRect({}, Rect{w * 0.28f - kLine, h * 0.28f, w * 0.44f + 2 * kLine, h * 0.56f}, w * 0.16f,
                         P::kInk, P::kInk);
    _list.AddRoundedRect({}, Rect{w * 0.28f, h * 0.3f, w * 0.44f, h * 0.52f}, w * 0.14f, flesh, fleshShade);
    for (float y : {0.48f, 0.62f})
        _list.AddEllipse({}, {w * 0.5f, h * y}, {w * 0.04f, h * 0.03f}, stalk, stalk);
}

// A yellow banana skin lying flat with its three flaps spread.
void PaintBananaPeel(hk::DrawList& _list, Vec2 _size) {
    const float w = _size.x, h = _size.y;
    const Color peel = Color::Rgb(255, 222, 80);
    const Color peelShade = Color::Rgb(230, 180, 40);
    const Color tip = Color::Rgb(110, 80, 40);
    const auto flap = [&](Vec2 _from, Vec2 _to, float _width, Color _top, Color _bottom) {
        const Vec2 d = _to - _from;
        // The direction turned by a right angle and scaled to _width: d = (0, -10) with a width of
        // 5 gives (5, 0). The flap is twice _width across at _from and tapers to 0.35 of that.
        // _from and _to must differ, or the length divided by is zero.
        const Vec2 n = Vec2{-d.y, d.x} / d.Length() * _width;
        const std::array<Vec2, 4> quad{_from - n, _from + n, _to + n * 0.35f, _to - n * 0.35f};
        _list.AddPolygon(quad, _top, _bottom);
    };
    const Vec2 middle{w * 0.5f, h * 0.62f};
    const std::array<Vec2, 3> ends{Vec2{w * 0.08f, h * 0.9f}, Vec2{w * 0.5f, h * 0.08f},
                                   Vec2{w * 0.92f, h * 0.9f}};
    // All three outlines go down before any fill; in a single loop a later flap's ink would cut
    // across the flaps already painted where they meet.
    for (Vec2 end : ends) flap(middle, end, w * 0.1f + kLine, P::kInk, P::kInk);
    for (Vec2 end : ends) flap(middle, end, w * 0.1f, peel, peelShade);
    // Covers the joint where the three flaps start.
    _list.AddEllipse({}, middle, {w * 0.16f, h * 0.1f}, peel, peelShade);
    _list.AddEllipse({}, {middle.x, middle.y + h * 0.06f}, {w * 0.07f, h * 0.05f}, tip, tip);
}

}  // namespace

// A picture's size also decides how heavy its outline looks: 6 pixels are 5% of the bottle's width
// of 120 but almost 7% of the apple core's 90.
void CreaturePictures::Register(hk::PictureLibrary& _library) {
    _library.Register(kSpeechBubble, {240.0f, 180.0f}, PaintBubble);
    _library.Register(kBottle, {120.0f, 180.0f}, PaintBottle);
    _library.Register(kGrowArrow, {110.0f, 150.0f}, PaintGrowArrow);
    _library.Register(kAppleCore, {90.0f, 130.0f}, PaintAppleCore);
    _library.Register(kBananaPeel, {140.0f, 100.0f}, PaintBananaPeel);
}

}  // namespace herd
