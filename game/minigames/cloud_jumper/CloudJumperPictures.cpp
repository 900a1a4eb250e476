/*
 * Paints Cloud Jumper's clouds, puff, gift and arrows from vector shapes and registers each
 * painter under the name by which the layout and game ask for it. A painter gets a draw list and
 * the picture's size, and places everything as fractions of that size, with y growing downwards.
 * The solid, damaged, broken and thin clouds share CloudShape and differ in colours, outline and
 * cracks. Within a picture, what is drawn later covers what came before.
 */
#include "game/minigames/cloud_jumper/CloudJumperPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Color;
using hk::Vec2;
using P = PicturePainting;

const Color kCrack = Color::Rgb(120, 104, 150);

// How one kind of cloud is coloured, from top to bottom. The outline is a filled cloud underneath,
// so a see-through cloud must go without it or the ink would show through.
struct Look {
    Color top, bottom;
    bool outlined;
};

// A cloud filling the picture, its flat bottom near the picture's bottom.
void CloudShape(hk::DrawList& _list, Vec2 _s, const Look& _look) {
    const Vec2 centre{0.5f * _s.x, 0.66f * _s.y};
    const float width = 0.94f * _s.x;
    // The outline is a slightly wider ink cloud drawn first. On a 300 wide picture the body is 282
    // wide and the ink 297, which leaves a rim of about 7.5 on each side.
    if (_look.outlined) P::Cloud(_list, centre, width + 0.05f * _s.x, P::kInk, P::kInk);
    P::Cloud(_list, centre, width, _look.top, _look.bottom);
}

void PaintSolid(hk::DrawList& _list, Vec2 _s) {
    CloudShape(_list, _s, {Color::Rgb(255, 255, 255), Color::Rgb(206, 226, 252), true});
}

// Zigzag cracks from the top of the cloud down into it.
void Cracks(hk::DrawList& _list, Vec2 _s, std::span<const std::array<Vec2, 3>> _cracks, float _thickness) {
    for (const auto& crack : _cracks) {
        // Crack points are fractions of the picture: {0.46, 0.3} lands at (138, 60) on a 300 by
        // 200 cloud. The two strokes share the middle point, so the zigzag has no gap.
        const auto at = [&](Vec2 _f) { return Vec2{_f.x * _s.x, _f.y * _s.y}; };
        P::Stroke(_list, at(crack[0]), at(crack[1]), _thickness, kCrack, kCrack);
        P::Stroke(_list, at(crack[1]), at(crack[2]), _thickness, kCrack, kCrack);
    }
}

void PaintDamaged(hk::DrawList& _list, Vec2 _s) {
    CloudShape(_list, _s, {Color::Rgb(244, 240, 250), Color::Rgb(204, 198, 226), true});
    const std::array<std::array<Vec2, 3>, 1> cracks{
        {{Vec2{0.46f, 0.3f}, Vec2{0.54f, 0.52f}, Vec2{0.47f, 0.7f}}}};
    Cracks(_list, _s, cracks, 0.025f * _s.x);
}

void PaintBroken(hk::DrawList& _list, Vec2 _s) {
    CloudShape(_list, _s, {Color::Rgb(206, 206, 224), Color::Rgb(150, 148, 182), true});
    const std::array<std::array<Vec2, 3>, 2> cracks{
        {{Vec2{0.3f, 0.34f}, Vec2{0.38f, 0.56f}, Vec2{0.31f, 0.78f}},
         {Vec2{0.66f, 0.3f}, Vec2{0.6f, 0.5f}, Vec2{0.68f, 0.74f}}}};
    Cracks(_list, _s, cracks, 0.03f * _s.x);
}

// Mist: it shows where a cloud will never hold anyone.
void PaintThin(hk::DrawList& _list, Vec2 _s) {
    // Alphas of 110 and 60 out of 255 let roughly 43 percent of the colour through at the top and
    // 24 percent at the bottom.
    CloudShape(_list, _s, {Color::Rgb(255, 255, 255, 110), Color::Rgb(230, 240, 255, 60), false});
}

// A round tuft of the cloud's top, white to be tinted with its cloud's colour.
void PaintPuff(hk::DrawList& _list, Vec2 _s) {
    // The radius follows the height, the shorter side: 40.5 on a 110 by 90 picture. The same share
    // of the width would give 49.5 and run over the top and bottom.
    P::Circle(_list, {0.5f * _s.x, 0.5f * _s.y}, 0.45f * _s.y, Color::Rgb(255, 255, 255),
              Color::Rgb(226, 230, 244));
}

// Painted from back to front: the box, the lid overlapping its top edge, the ribbon across both
// and the two loops of the bow. The ribbon stops at 0.92 of the height, just above the box's
// bottom edge at 0.94, so the outline there stays visible.
void PaintGift(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const Color red = Color::Rgb(255, 96, 120), redDark = Color::Rgb(220, 50, 90);
    const Color ribbon = Color::Rgb(255, 220, 80);
    P::OutlinedBox(_list, {0.12f * w, 0.36f * h, 0.76f * w, 0.58f * h}, 0.06f * w, 0.04f * w, P::kInk, red,
                   redDark);
    P::OutlinedBox(_list, {0.06f * w, 0.26f * h, 0.88f * w, 0.18f * h}, 0.05f * w, 0.04f * w, P::kInk, red,
                   red);
    _list.AddRect({0.44f * w, 0.26f * h, 0.12f * w, 0.66f * h}, ribbon);
    P::Circle(_list, {0.36f * w, 0.18f * h}, 0.11f * w, ribbon, ribbon);
    P::Circle(_list, {0.64f * w, 0.18f * h}, 0.11f * w, ribbon, ribbon);
}

// A fat arrow up and to one side: where the creature goes.
void PaintArrow(hk::DrawList& _list, Vec2 _s, float _side) {
    // The side is -1 or 1 and only mirrors x. For 1 on a 200 by 200 picture the shaft runs from
    // (60, 160) to (128, 72).
    const float w = _s.x, h = _s.y;
    const Color white = Color::Rgb(255, 255, 255);
    const Vec2 tail{0.5f * w - _side * 0.2f * w, 0.8f * h};
    const Vec2 tip{0.5f * w + _side * 0.14f * w, 0.36f * h};
    P::Stroke(_list, tail, tip, 0.2f * w, white, white);
    // The shaft's direction at length one, and the same turned a quarter, so the head follows the
    // shaft for either side. The shaft's tip is the middle of the head's base; the point lies 0.26
    // of the width further on.
    const Vec2 along = (tip - tail) * (1.0f / (tip - tail).Length());
    const Vec2 across{-along.y, along.x};
    const std::array<Vec2, 3> head{tip + along * (0.26f * w), tip + across * (0.24f * w),
                                   tip - across * (0.24f * w)};
    _list.AddPolygon(head, white);
}

// An arrow going round, nearly a whole turn: once more from the start.
void PaintAgain(hk::DrawList& _list, Vec2 _s) {
    const Color white = Color::Rgb(255, 255, 255);
    const Vec2 centre{0.5f * _s.x, 0.52f * _s.y};
    const float radius = 0.3f * _s.y, thickness = 0.12f * _s.y;
    // Degrees run anticlockwise from the right; the sine is negated because y grows downwards.
    const auto at = [&](float _degrees) {
        const float a = _degrees * std::numbers::pi_v<float> / 180.0f;
        return centre + Vec2{std::cos(a), -std::sin(a)} * radius;
    };
    constexpr float kFrom = 60.0f, kTo = 330.0f, kPiece = 15.0f;
    // The 270 degrees are drawn as eighteen straight strokes of 15 degrees. The min keeps the last
    // one from passing the end if the piece size is changed to one that does not divide the arc.
    for (float a = kFrom; a < kTo; a += kPiece)
        P::Stroke(_list, at(a), at(std::min(a + kPiece, kTo)), thickness, white, white);
    // The head at the arc's start, pointing on round the way the arc runs back to it.
    const Vec2 tip = at(kFrom);
    const Vec2 out = (tip - centre) * (1.0f / radius);
    const Vec2 along{out.y, -out.x};
    const std::array<Vec2, 3> head{tip + along * (0.2f * _s.y), tip + out * (0.17f * _s.y),
                                   tip - out * (0.17f * _s.y)};
    _list.AddPolygon(head, white);
}

// A fat arrow to the right: on to the next level.
void PaintNext(hk::DrawList& _list, Vec2 _s) {
    const Color white = Color::Rgb(255, 255, 255);
    const float w = _s.x, h = _s.y;
    // The shaft ends at 0.58 of the width, past the head's base at 0.52, so the two overlap and no
    // seam shows.
    P::Stroke(_list, {0.2f * w, 0.5f * h}, {0.58f * w, 0.5f * h}, 0.2f * h, white, white);
    const std::array<Vec2, 3> head{Vec2{0.84f * w, 0.5f * h}, Vec2{0.52f * w, 0.2f * h},
                                   Vec2{0.52f * w, 0.8f * h}};
    _list.AddPolygon(head, white);
}

}  // namespace

// The four clouds are registered at one size, so one can replace another without a change of
// shape. The jump arrows share PaintArrow, with small lambdas fixing the side because a painter
// takes only the list and the size.
void CloudJumperPictures::Register(hk::PictureLibrary& _pictures) {
    _pictures.Register(kSolid, kCloudSize, PaintSolid);
    _pictures.Register(kDamaged, kCloudSize, PaintDamaged);
    _pictures.Register(kBroken, kCloudSize, PaintBroken);
    _pictures.Register(kThin, kCloudSize, PaintThin);
    _pictures.Register(kPuff, kPuffSize, PaintPuff);
    _pictures.Register(kGift, kGiftSize, PaintGift);
    _pictures.Register(kAgain, kArrowSize, PaintAgain);
    _pictures.Register(kNext, kArrowSize, PaintNext);
    _pictures.Register(kJumpLeft, kArrowSize,
                       [](hk::DrawList& _list, Vec2 _s) { PaintArrow(_list, _s, -1.0f); });
    _pictures.Register(kJumpRight, kArrowSize,
                       [](hk::DrawList& _list, Vec2 _s) { PaintArrow(_list, _s, 1.0f); });
}

}  // namespace herd
