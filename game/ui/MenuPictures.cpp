/*
 * Builds each picture from simple shapes, placed as fractions of the size the painter is handed,
 * with y growing downwards. The painters keep no state, and Register ties each to its name. Later
 * shapes cover earlier ones, so the order of calls is the layering. Stroke widths and circle radii
 * follow the width alone, so the pictures count on a square size such as kSize.
 */
#include "game/ui/MenuPictures.h"

#include <array>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Color;
using hk::Rect;
using hk::Vec2;
using P = PicturePainting;

// Most colours come as a light and dark pair, given in that order as the two ends of a shading.
const Color kWhite = Color::Rgb(255, 255, 255);
const Color kRed = Color::Rgb(240, 72, 84);
const Color kRedDark = Color::Rgb(196, 36, 56);
const Color kPurple = Color::Rgb(168, 110, 240);
const Color kPurpleDark = Color::Rgb(112, 62, 196);
const Color kGrey = Color::Rgb(190, 186, 204);
const Color kGreyDark = Color::Rgb(140, 134, 160);

void PaintPlay(hk::DrawList& _list, Vec2 _s) {
    // At 200 by 200 the corners are (64, 32), (172, 100) and (64, 168).
    const auto triangle = [&](Vec2 _offset, Color _color) {
        const std::array<Vec2, 3> t{Vec2{0.32f * _s.x, 0.16f * _s.y} + _offset,
                                    Vec2{0.86f * _s.x, 0.5f * _s.y} + _offset,
                                    Vec2{0.32f * _s.x, 0.84f * _s.y} + _offset};
        _list.AddPolygon(t, _color);
    };
    // The shadow is the same triangle 0.04 of the height lower, 8 units at 200, and goes first so
    // the white one covers all but its lower rim.
    triangle({0.0f, 0.04f * _s.y}, P::kShadow);
    triangle({}, kWhite);
}

void PaintHome(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y, line = 0.04f * w;
    P::OutlinedBox(_list, {0.14f * w, 0.42f * h, 0.72f * w, 0.48f * h}, 0.05f * w, line, P::kInk,
                   Color::Rgb(255, 236, 150), Color::Rgb(255, 200, 90));
    // The chimney comes before the roof, which hides its foot: it reaches down to 0.36 of the
    // height, while the roof's slope crosses it between about 0.17 and 0.29.
    _list.AddRoundedRect({}, {0.64f * w, 0.12f * h, 0.12f * w, 0.24f * h}, 0.02f * w, P::kInk, P::kInk);
    const std::array<Vec2, 3> roofOutline{Vec2{0.02f * w, 0.5f * h}, Vec2{0.5f * w, 0.04f * h},
                                          Vec2{0.98f * w, 0.5f * h}};
    _list.AddPolygon(roofOutline, P::kInk);
    // A smaller triangle inside the ink one leaves the outline showing: at 200 high, 12 units at
    // the peak and 10 along the eaves.
    const std::array<Vec2, 3> roof{Vec2{0.12f * w, 0.45f * h}, Vec2{0.5f * w, 0.1f * h},
                                   Vec2{0.88f * w, 0.45f * h}};
    _list.AddPolygon(roof, kRed, kRedDark);
    // The door ends at 0.6 + 0.3 = 0.9 of the height, level with the foot of the walls.
    _list.AddRoundedRect({}, {0.42f * w, 0.6f * h, 0.18f * w, 0.3f * h}, 0.06f * w, Color::Rgb(170, 104, 60),
                         Color::Rgb(130, 74, 40));
    _list.AddRoundedRect({}, {0.2f * w, 0.54f * h, 0.15f * w, 0.15f * h}, 0.03f * w,
                         Color::Rgb(150, 220, 255), Color::Rgb(90, 180, 240));
}

// Two notes joined by a beam, shading from _top to _bottom.
void PaintNotes(hk::DrawList& _list, Vec2 _s, Color _top, Color _bottom) {
    const float w = _s.x, h = _s.y;
    // The beam's ends are flush with the outer edges of the stems, 0.34 and 0.84 of the width, and
    // the stems start just inside it, so no corner sticks out above the slope.
    const std::array<Vec2, 4> beam{Vec2{0.34f * w, 0.14f * h}, Vec2{0.84f * w, 0.06f * h},
                                   Vec2{0.84f * w, 0.2f * h}, Vec2{0.34f * w, 0.28f * h}};
    _list.AddPolygon(beam, _top, _bottom);
    _list.AddRoundedRect({}, {0.34f * w, 0.16f * h, 0.08f * w, 0.6f * h}, 0.02f * w, _top, _bottom);
    _list.AddRoundedRect({}, {0.76f * w, 0.08f * h, 0.08f * w, 0.6f * h}, 0.02f * w, _top, _bottom);
    // The transform carries the position and the ellipse stays at its origin, so the tilt turns
    // the head about its own centre. The right note is the left one moved 0.42 across and 0.08 up,
    // stem and head alike; move both together.
    _list.AddEllipse(hk::Affine::Make({0.28f * w, 0.77f * h}, -20.0f, {1, 1}), {}, {0.15f * w, 0.11f * h},
                     _top, _bottom);
    _list.AddEllipse(hk::Affine::Make({0.7f * w, 0.69f * h}, -20.0f, {1, 1}), {}, {0.15f * w, 0.11f * h},
                     _top, _bottom);
}

// A speaker pointing right; the sound waves, or a red cross where they would be.
void PaintSpeaker(hk::DrawList& _list, Vec2 _s, bool _on) {
    const float w = _s.x, h = _s.y;
    const Color top = _on ? Color::Rgb(90, 170, 255) : kGrey,
                bottom = _on ? Color::Rgb(40, 110, 220) : kGreyDark;
    _list.AddRoundedRect({}, {0.08f * w, 0.36f * h, 0.2f * w, 0.28f * h}, 0.04f * w, top, bottom);
    // The narrow end spans 0.36 to 0.64 of the height, exactly the box's, and overlaps the box by
    // 0.04 of the width so no gap shows.
    const std::array<Vec2, 4> cone{Vec2{0.24f * w, 0.36f * h}, Vec2{0.5f * w, 0.14f * h},
                                   Vec2{0.5f * w, 0.86f * h}, Vec2{0.24f * w, 0.64f * h}};
    _list.AddPolygon(cone, top, bottom);
    if (_on) {
        // Both waves are centred on the cone's mouth and open 50 degrees either side of straight
        // right. Radii of 0.2 and 0.36 with a thickness of 0.08 leave a gap as wide as a wave.
        P::Arc(_list, {0.5f * w, 0.5f * h}, 0.2f * w, 0.08f * w, -50.0f, 50.0f, top, bottom);
        P::Arc(_list, {0.5f * w, 0.5f * h}, 0.36f * w, 0.08f * w, -50.0f, 50.0f, top, bottom);
        return;
    }
    P::Stroke(_list, {0.62f * w, 0.34f * h}, {0.9f * w, 0.66f * h}, 0.1f * w, kRed, kRedDark);
    P::Stroke(_list, {0.9f * w, 0.34f * h}, {0.62f * w, 0.66f * h}, 0.1f * w, kRed, kRedDark);
}

void PaintMusic(hk::DrawList& _list, Vec2 _s, bool _on) {
    if (_on) {
        PaintNotes(_list, _s, kPurple, kPurpleDark);
        return;
    }
    PaintNotes(_list, _s, kGrey, kGreyDark);
    // The slash goes last, so it lies over the greyed notes.
    P::Stroke(_list, {0.12f * _s.x, 0.12f * _s.y}, {0.88f * _s.x, 0.88f * _s.y}, 0.1f * _s.x, kRed, kRedDark);
}

void PaintShop(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    // From 180 to 360 degrees the arc runs over the top. Its ends, at 0.36 of the height,
    // disappear under the bag, which starts at 0.34 and is painted next.
    P::Arc(_list, {0.5f * w, 0.36f * h}, 0.18f * w, 0.07f * w, 180.0f, 360.0f, P::kInk, P::kInk);
    P::OutlinedBox(_list, {0.16f * w, 0.34f * h, 0.68f * w, 0.56f * h}, 0.08f * w, 0.04f * w, P::kInk,
                   Color::Rgb(255, 140, 196), Color::Rgb(236, 84, 150));
    P::Star(_list, {0.5f * w, 0.62f * h}, 0.17f * w, 0.075f * w, P::kGold);
}

void PaintGames(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const Color body = Color::Rgb(120, 110, 240), bodyDark = Color::Rgb(76, 64, 200);
    // The grips go under the body, which hides their inner outlines; they reach 0.8 of the height
    // and the body only 0.68, so they stick out below it.
    P::OutlinedCircle(_list, {0.26f * w, 0.6f * h}, 0.2f * w, 0.04f * w, P::kInk, body, bodyDark);
    P::OutlinedCircle(_list, {0.74f * w, 0.6f * h}, 0.2f * w, 0.04f * w, P::kInk, body, bodyDark);
    P::OutlinedBox(_list, {0.1f * w, 0.3f * h, 0.8f * w, 0.38f * h}, 0.16f * w, 0.04f * w, P::kInk, body,
                   bodyDark);
    // The two bars of the cross share the centre (0.28, 0.475): 0.19 + 0.18 / 2 and 0.245 + 0.07 /
    // 2 across.
    _list.AddRoundedRect({}, {0.19f * w, 0.44f * h, 0.18f * w, 0.07f * h}, 0.02f * w, kWhite, kWhite);
    _list.AddRoundedRect({}, {0.245f * w, 0.385f * h, 0.07f * w, 0.18f * h}, 0.02f * w, kWhite, kWhite);
    P::Circle(_list, {0.66f * w, 0.52f * h}, 0.055f * w, kRed, kRedDark);
    P::Circle(_list, {0.78f * w, 0.42f * h}, 0.055f * w, Color::Rgb(110, 220, 90), Color::Rgb(50, 170, 60));
}

void PaintCoin(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    P::OutlinedCircle(_list, {0.5f * w, 0.5f * h}, 0.42f * w, 0.04f * w, Color::Rgb(196, 120, 20), P::kGold,
                      P::kGoldDark);
    P::Circle(_list, {0.5f * w, 0.5f * h}, 0.32f * w, Color::Rgb(255, 232, 120), P::kGold);
    P::Star(_list, {0.5f * w, 0.52f * h}, 0.22f * w, 0.1f * w, Color::Rgb(255, 176, 30));
}

void PaintPage(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    P::OutlinedBox(_list, {0.2f * w, 0.08f * h, 0.6f * w, 0.84f * h}, 0.06f * w, 0.04f * w, P::kInk, kWhite,
                   Color::Rgb(232, 232, 244));
    // Four lines of writing, 0.14 of the height apart.
    for (float y : {0.26f, 0.4f, 0.54f, 0.68f})
        P::Stroke(_list, {0.32f * w, y * h}, {0.68f * w, y * h}, 0.05f * w, kGrey, kGreyDark);
}

void PaintPadlock(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    // The shackle is a half ring with two straight legs at 0.5 - 0.2 and 0.5 + 0.2 of the width,
    // as thick as the ring so they join. The body, painted after them from 0.46 down, covers the
    // legs' ends at 0.5.
    P::Arc(_list, {0.5f * w, 0.42f * h}, 0.2f * w, 0.1f * w, 180.0f, 360.0f, kGreyDark, kGreyDark);
    P::Stroke(_list, {0.3f * w, 0.42f * h}, {0.3f * w, 0.5f * h}, 0.1f * w, kGreyDark, kGreyDark);
    P::Stroke(_list, {0.7f * w, 0.42f * h}, {0.7f * w, 0.5f * h}, 0.1f * w, kGreyDark, kGreyDark);
    P::OutlinedBox(_list, {0.18f * w, 0.46f * h, 0.64f * w, 0.46f * h}, 0.08f * w, 0.04f * w, P::kInk,
                   P::kGold, P::kGoldDark);
    P::Circle(_list, {0.5f * w, 0.64f * h}, 0.07f * w, P::kInk, P::kInk);
    // The slot starts at the centre of the round hole, so the two merge into one keyhole.
    _list.AddRoundedRect({}, {0.47f * w, 0.64f * h, 0.06f * w, 0.16f * h}, 0.02f * w, P::kInk, P::kInk);
}

}  // namespace

void MenuPictures::Register(hk::PictureLibrary& _pictures) {
    _pictures.Register(kPlay, kSize, PaintPlay);
    _pictures.Register(kHome, kSize, PaintHome);
    // A painter takes only the list and the size, so the lambdas fix the on or off flag, and each
    // state has a name of its own.
    _pictures.Register(kMusicOn, kSize, [](hk::DrawList& _l, Vec2 _s) { PaintMusic(_l, _s, true); });
    _pictures.Register(kMusicOff, kSize, [](hk::DrawList& _l, Vec2 _s) { PaintMusic(_l, _s, false); });
    _pictures.Register(kSoundOn, kSize, [](hk::DrawList& _l, Vec2 _s) { PaintSpeaker(_l, _s, true); });
    _pictures.Register(kSoundOff, kSize, [](hk::DrawList& _l, Vec2 _s) { PaintSpeaker(_l, _s, false); });
    _pictures.Register(kShop, kSize, PaintShop);
    _pictures.Register(kGames, kSize, PaintGames);
    _pictures.Register(kCoin, kSize, PaintCoin);
    _pictures.Register(kPage, kSize, PaintPage);
    _pictures.Register(kPadlock, kSize, PaintPadlock);
}

}  // namespace herd
