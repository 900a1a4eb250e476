/*
 * Paints the Dance Battle's pictures from code and registers each under the name by which it is
 * later looked up. Register pairs names and sizes with painter functions; a painter gets a draw
 * list and the picture's size and places nearly everything as a fraction of that size. The pads
 * share one painter, PaintPad, which takes its colours from a table by look and its arrow's
 * direction from a table by pad type. The spots on the floor borrow their colours from the same
 * table, so a dancer's spot matches that dancer's pad light. Shapes are drawn back to front, so
 * the order of calls in a painter matters.
 */
#include "game/minigames/dance_battle/DanceBattlePictures.h"

#include <array>
#include <cmath>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Color;
using hk::Vec2;
using P = PicturePainting;
using PadType = DanceBattle::PadType;
using PadLook = DanceBattlePictures::PadLook;

const Color kWhite = Color::Rgb(255, 255, 255);
const Color kGold = Color::Rgb(255, 214, 70);
const Color kGoldDeep = Color::Rgb(240, 160, 30);

constexpr std::array<const char*, 4> kPadNames{"Up", "Down", "Left", "Right"};
// In the order of PadLook, like kLookColours below, as both are indexed by the enum's value. These
// words become part of the picture names.
constexpr std::array<const char*, 4> kLookNames{"Unlit", "Rival", "Player", "Wrong"};
// The arrow's turn in degrees, clockwise on screen from pointing up, by PadType.
constexpr std::array<float, 4> kPadTurns{0.0f, 180.0f, 270.0f, 90.0f};

// The glow is read for the rival's and the player's looks alone, so the other two leave it empty.
struct PadColours {
    Color top, bottom, arrow, glow;
};
const std::array<PadColours, 4> kLookColours{
    PadColours{Color::Rgb(226, 220, 240), Color::Rgb(196, 186, 222), Color::Rgb(248, 246, 252), {}},
    PadColours{Color::Rgb(255, 120, 190), Color::Rgb(232, 40, 140), kWhite, Color::Rgb(255, 200, 90)},
    PadColours{Color::Rgb(150, 245, 120), Color::Rgb(40, 196, 90), kWhite, Color::Rgb(190, 255, 240)},
    PadColours{Color::Rgb(255, 130, 120), Color::Rgb(214, 48, 48), kWhite, {}}};

// Degrees run clockwise on screen from the right, because y grows downwards: 90 is straight below
// the centre and -90 straight above.
Vec2 OnCircle(Vec2 _centre, float _radius, float _degrees) {
    const float r = _degrees * 3.14159265f / 180.0f;
    return {_centre.x + _radius * std::cos(r), _centre.y + _radius * std::sin(r)};
}

// The rival's burst: long spikes all round, like a flash of light.
void Burst(hk::DrawList& _list, Vec2 _c, float _inner, float _outer, Color _colour) {
    constexpr int kSpikes = 12;
    // Spikes stand 30 degrees apart and are 24 wide at the base, which leaves gaps of 6 degrees
    // between them.
    for (int i = 0; i < kSpikes; ++i) {
        const float at = 360.0f * static_cast<float>(i) / kSpikes;
        const std::array<Vec2, 3> spike{OnCircle(_c, _inner, at - 12.0f), OnCircle(_c, _outer, at),
                                        OnCircle(_c, _inner, at + 12.0f)};
        _list.AddPolygon(spike, _colour);
    }
}

// The player's ripples: two round rings spreading out from the pad.
void Ripples(hk::DrawList& _list, Vec2 _c, float _radius, Color _colour) {
    P::Arc(_list, _c, _radius, 0.035f * _radius * 2.0f, 0.0f, 360.0f, _colour, _colour);
    P::Arc(_list, _c, _radius * 0.86f, 0.05f * _radius * 2.0f, 0.0f, 360.0f, _colour, _colour);
}

void PaintPad(hk::DrawList& _list, Vec2 _s, PadLook _look, PadType _type) {
    const float w = _s.x, h = _s.y;
    const Vec2 c{0.5f * w, 0.5f * h};
    const PadColours& colours = kLookColours[static_cast<size_t>(_look)];
    // The glow goes down before the box, which then covers its inner part. The box reaches 0.31 of
    // the width from the centre at its sides, while the spikes go out to 0.5 and the ripples to
    // 0.48, so their outer parts stay visible.
    if (_look == PadLook::Rival) Burst(_list, c, 0.3f * w, 0.5f * w, colours.glow);
    if (_look == PadLook::Player) Ripples(_list, c, 0.48f * w, colours.glow);
    const float side = 0.62f * w;
    P::OutlinedBox(_list, {c.x - side * 0.5f, c.y - side * 0.5f, side, side}, 0.18f * w, 0.03f * w, P::kInk,
                   colours.top, colours.bottom);
    const hk::Affine turn = hk::Affine::Make(c, kPadTurns[static_cast<size_t>(_type)], {1, 1});
    const float a = 0.2f * w;
    // Drawn pointing up and turned about the pad's centre: for Down, 180 degrees take the tip from
    // a above the centre to a below it.
    const std::array<Vec2, 3> head{turn.Apply({0.0f, -a}), turn.Apply({0.8f * a, 0.05f * a}),
                                   turn.Apply({-0.8f * a, 0.05f * a})};
    _list.AddPolygon(head, colours.arrow);
    // The shaft starts at the centre while the head's base lies 0.05a lower, so the two overlap
    // slightly and no seam shows between them.
    const std::array<Vec2, 4> shaft{turn.Apply({-0.32f * a, 0.0f}), turn.Apply({0.32f * a, 0.0f}),
                                    turn.Apply({0.32f * a, 0.85f * a}), turn.Apply({-0.32f * a, 0.85f * a})};
    _list.AddPolygon(shaft, colours.arrow);
}

void PaintStar(hk::DrawList& _list, Vec2 _s) {
    const Vec2 c{0.5f * _s.x, 0.54f * _s.y};
    // The ink star is larger than the gold one over it, 0.5 of the width against 0.42, and the rim
    // left showing is the outline.
    P::Star(_list, c, 0.5f * _s.x, 0.24f * _s.x, P::kInk);
    P::Star(_list, c, 0.42f * _s.x, 0.2f * _s.x, kGold);
    P::Circle(_list, {0.44f * _s.x, 0.46f * _s.y}, 0.06f * _s.x, Color::Rgb(255, 246, 200),
              Color::Rgb(255, 240, 170));
}

// A star not earned yet: only its outline, in the ink of the other outlines.
void PaintStarOutline(hk::DrawList& _list, Vec2 _s) {
    // A five-pointed star reaches its full radius upwards but only about 0.81 of it downwards, so
    // its centre sits a little below the middle to look balanced.
    const Vec2 c{0.5f * _s.x, 0.54f * _s.y};
    std::array<Vec2, 10> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Outer points and inner notches take turns, 36 degrees apart, beginning with the point at
        // the top.
        const float radius = (i % 2 == 0 ? 0.44f : 0.21f) * _s.x;
        corners[i] = OnCircle(c, radius, -90.0f + 36.0f * static_cast<float>(i));
    }
    // The remainder joins corner 9 back to corner 0 and closes the outline.
    for (size_t i = 0; i < corners.size(); ++i)
        P::Stroke(_list, corners[i], corners[(i + 1) % corners.size()], 0.06f * _s.x, P::kInk, P::kInk);
}

// A gold medal on a pink and blue ribbon, a star in its middle.
void PaintMedal(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const std::array<Vec2, 4> left{Vec2{0.2f * w, 0.0f}, Vec2{0.42f * w, 0.0f}, Vec2{0.6f * w, 0.5f * h},
                                   Vec2{0.4f * w, 0.56f * h}};
    const std::array<Vec2, 4> right{Vec2{0.58f * w, 0.0f}, Vec2{0.8f * w, 0.0f}, Vec2{0.6f * w, 0.56f * h},
                                    Vec2{0.4f * w, 0.5f * h}};
    // The ribbons cross, the blue over the pink, and come before the disc so that it hides their
    // lower ends.
    _list.AddPolygon(left, Color::Rgb(255, 130, 180), Color::Rgb(230, 80, 140));
    _list.AddPolygon(right, Color::Rgb(120, 190, 255), Color::Rgb(70, 140, 230));
    const Vec2 c{0.5f * w, 0.66f * h};
    P::OutlinedCircle(_list, c, 0.28f * w, 0.04f * w, P::kInk, kGold, kGoldDeep);
    P::Star(_list, c, 0.17f * w, 0.08f * w, Color::Rgb(255, 246, 200));
}

// Bright paper pieces scattered over the whole picture, always the same.
void PaintConfetti(hk::DrawList& _list, Vec2 _s) {
    const std::array<Color, 6> colours{Color::Rgb(255, 92, 110), Color::Rgb(255, 170, 60),
                                       Color::Rgb(255, 226, 90), Color::Rgb(120, 220, 110),
                                       Color::Rgb(90, 170, 255), Color::Rgb(190, 120, 250)};
    constexpr int kPieces = 70;
    // A fixed seed gives the same scatter at every painting. The arithmetic is unsigned, so its
    // overflow wraps by definition, and next() takes 16 of the middle bits to give a value from 0
    // to 1.
    unsigned seed = 12345u;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffffu) / 65535.0f;
    };
    for (int i = 0; i < kPieces; ++i) {
        // The braces guarantee that x is drawn before y; in a plain function call the order would
        // be up to the compiler and the scatter could differ between builds.
        const Vec2 at{next() * _s.x, next() * _s.y};
        const float turn = next() * 180.0f;
        const Color colour = colours[static_cast<size_t>(i) % colours.size()];
        // The rectangle is centred on its own origin, so it turns about its middle. Its 28 by 14
        // size is fixed and does not scale with the picture.
        _list.AddRoundedRect(hk::Affine::Make(at, turn, {1, 1}), {-14.0f, -7.0f, 28.0f, 14.0f}, 4.0f, colour,
                             colour);
    }
}

// A soft glowing disc on the floor, seen from the side.
void PaintSpot(hk::DrawList& _list, Vec2 _s, Color _colour) {
    const Vec2 c{0.5f * _s.x, 0.5f * _s.y};
    Color outer = _colour;
    // Two flat layers stand in for a soft edge: 0.35 opaque at the rim and, with ordinary
    // blending, about 0.8 where the inner disc lies over it.
    outer.a = 0.35f;
    Color inner = _colour;
    inner.a = 0.7f;
    _list.AddEllipse({}, c, {0.5f * _s.x, 0.5f * _s.y}, outer, outer);
    _list.AddEllipse({}, c, {0.36f * _s.x, 0.32f * _s.y}, inner, inner);
}

}  // namespace

// The rival's look of the left pad, for example, is "DancePadRivalLeft". Register uses this same
// function, so names asked for here match the registered ones.
std::string DanceBattlePictures::PadPicture(PadLook _look, DanceBattle::PadType _type) {
    return std::string("DancePad") + kLookNames[static_cast<size_t>(_look)] +
           kPadNames[static_cast<size_t>(_type)];
}

void DanceBattlePictures::Register(hk::PictureLibrary& _pictures) {
    // Four looks of four pads make 16 pictures. Each painter captures its look and type by value,
    // because the loop variables are gone once the loops end.
    for (PadLook look : {PadLook::Unlit, PadLook::Rival, PadLook::Player, PadLook::Wrong})
        for (PadType type : {PadType::Up, PadType::Down, PadType::Left, PadType::Right})
            _pictures.Register(PadPicture(look, type), kPadSize, [look, type](hk::DrawList& _list, Vec2 _s) {
                PaintPad(_list, _s, look, type);
            });
    _pictures.Register(kStar, kIconSize, PaintStar);
    _pictures.Register(kStarOutline, kIconSize, PaintStarOutline);
    _pictures.Register(kMedal, kIconSize, PaintMedal);
    _pictures.Register(kConfetti, kConfettiSize, PaintConfetti);
    _pictures.Register(kRivalSpot, kSpotSize, [](hk::DrawList& _list, Vec2 _s) {
        PaintSpot(_list, _s, kLookColours[static_cast<size_t>(PadLook::Rival)].bottom);
    });
    _pictures.Register(kPlayerSpot, kSpotSize, [](hk::DrawList& _list, Vec2 _s) {
        PaintSpot(_list, _s, kLookColours[static_cast<size_t>(PadLook::Player)].bottom);
    });
}

}  // namespace herd
