/*
 * Paints the emoji from circles, ellipses, strokes and polygons, and registers the painters by
 * name with the picture library. A table at the end pairs names with painters, and both public
 * methods walk it. Painters place their shapes as fractions of the size they are given, while the
 * outline width is fixed in pixels. Shapes are laid down back to front, usually a grown copy in
 * ink first and the coloured one over it, so the rim that stays visible is the outline.
 */
#include "game/world/EmojiPictures.h"

#include <array>
#include <cmath>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Affine;
using hk::Color;
using hk::Vec2;
using Paint = PicturePainting;

constexpr Vec2 kSize{120.0f, 120.0f};
constexpr Color kShine = Color::Rgb(255, 255, 255, 190);
constexpr Color kFaceInk = Color::Rgb(70, 46, 60);  // eyes and mouths
constexpr float kLine = 5.0f;                       // outline width, in picture pixels
constexpr float kPi = 3.14159265358979f;

// Picture y grows downwards, so angles run clockwise: 0 is right, 90 is below and -90 is the top.
Vec2 OnCircle(Vec2 _centre, float _radius, float _degrees) {
    const float a = _degrees * kPi / 180.0f;
    return {_centre.x + std::cos(a) * _radius, _centre.y + std::sin(a) * _radius};
}

// A thick curved line along a circle, from one angle to another (degrees, clockwise on screen from the
// right), as round-ended strokes that overlap so no seam shows between them.
void Curve(hk::DrawList& _list, Vec2 _centre, float _radius, float _thickness, float _from, float _to,
           Color _color) {
    // A half circle in 14 pieces turns about 13 degrees at each joint, little enough for round
    // ends to hide. The last piece ends exactly at _to.
    constexpr int kPieces = 14;
    Vec2 last = OnCircle(_centre, _radius, _from);
    for (int i = 1; i <= kPieces; ++i) {
        const Vec2 next = OnCircle(_centre, _radius, _from + (_to - _from) * static_cast<float>(i) / kPieces);
        Paint::Stroke(_list, last, next, _thickness, _color, _color);
        last = next;
    }
}

void Tilted(hk::DrawList& _list, Vec2 _centre, Vec2 _radii, float _degrees, Color _top, Color _bottom) {
    // The ellipse is drawn about the origin and the transform carries it to _centre, so it turns
    // about its own middle and not about the picture's corner.
    _list.AddEllipse(Affine::Make(_centre, _degrees, {1.0f, 1.0f}), {}, _radii, _top, _bottom);
}

// Two eyes and a smile, for the faces.
void Face(hk::DrawList& _list, Vec2 _c, float _r) {
    for (float side : {-1.0f, 1.0f})
        _list.AddEllipse({}, {_c.x + side * _r * 0.34f, _c.y - _r * 0.18f}, {_r * 0.1f, _r * 0.16f}, kFaceInk,
                         kFaceInk);
    // From 30 to 150 degrees the arc passes through 90, the lowest point of the circle, which
    // makes the mouth a smile; angles from 210 to 330 would make it a frown.
    Curve(_list, {_c.x, _c.y + _r * 0.02f}, _r * 0.5f, _r * 0.12f, 30.0f, 150.0f, kFaceInk);
    const Color cheek = Color::Rgb(255, 120, 140, 120);
    for (float side : {-1.0f, 1.0f})
        _list.AddEllipse({}, {_c.x + side * _r * 0.58f, _c.y + _r * 0.22f}, {_r * 0.14f, _r * 0.09f}, cheek,
                         cheek);
}

void PaintHeart(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const Color top = Color::Rgb(255, 110, 150), bottom = Color::Rgb(225, 40, 90);
    // Two circles make the lobes and a triangle the point. Growing all three by the line width
    // gives the outline: at 120 pixels the lobes go from a radius of 26.4 to 31.4. The tip moves
    // 1.4 times as far, because a sharp corner needs more than its sides to show an even rim.
    const auto heart = [&](float _grow, Color _top, Color _bottom) {
        const float r = w * 0.22f + _grow;
        Paint::Circle(_list, {w * 0.3f, h * 0.36f}, r, _top, _bottom);
        Paint::Circle(_list, {w * 0.7f, h * 0.36f}, r, _top, _bottom);
        const std::array<Vec2, 3> point{Vec2{w * 0.09f - _grow, h * 0.44f},
                                        Vec2{w * 0.91f + _grow, h * 0.44f},
                                        Vec2{w * 0.5f, h * 0.9f + _grow * 1.4f}};
        // The triangle's top edge lies partway down the shaded lobes, so its colour starts partway
        // between top and bottom.
        _list.AddPolygon(point, Color::Lerp(_top, _bottom, 0.4f), _bottom);
    };
    heart(kLine, Paint::kInk, Paint::kInk);
    heart(0.0f, top, bottom);
    Tilted(_list, {w * 0.28f, h * 0.32f}, {w * 0.07f, h * 0.1f}, 35.0f, kShine, kShine);
}

void PaintStar(hk::DrawList& _list, Vec2 _s) {
    const Vec2 c{_s.x * 0.5f, _s.y * 0.54f};
    const float r = _s.x * 0.47f;
    // The outer radius grows more than the inner one, to keep ink round the sharp tips: at 120
    // pixels 56.4 becomes 64.4, and 25.4 becomes 30.4.
    Paint::Star(_list, c, r + kLine * 1.6f, r * 0.45f + kLine, Paint::kInk);
    Paint::Star(_list, c, r, r * 0.45f, Color::Rgb(255, 214, 60));
    Tilted(_list, {c.x - r * 0.2f, c.y - r * 0.12f}, {r * 0.09f, r * 0.18f}, 30.0f, kShine, kShine);
}

void PaintSmile(hk::DrawList& _list, Vec2 _s) {
    const Vec2 c{_s.x * 0.5f, _s.y * 0.5f};
    // The radius gives up one line width, which leaves room for the outline inside the picture.
    const float r = _s.x * 0.5f - kLine;
    Paint::OutlinedCircle(_list, c, r, kLine, Paint::kInk, Color::Rgb(255, 230, 90),
                          Color::Rgb(250, 180, 40));
    Face(_list, c, r);
}

// Two quavers joined by a beam.
void PaintMusic(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const Color ink = Color::Rgb(150, 90, 230), inkShade = Color::Rgb(100, 50, 180);
    const Vec2 heads[] = {{w * 0.28f, h * 0.78f}, {w * 0.7f, h * 0.7f}};
    // The second note is higher by the same 0.08 of the height at head and top, so both stems are
    // equally long and the beam slants with the heads.
    const Vec2 tops[] = {{w * 0.41f, h * 0.2f}, {w * 0.83f, h * 0.12f}};
    const float stem = w * 0.07f, beam = h * 0.13f;
    // Radii grow by _grow but stroke widths by twice that, since a stroke's width spans both of
    // its sides. The ink pass must cover both notes before the coloured pass, or one part's
    // outline would cut across another where they join.
    const auto notes = [&](float _grow, Color _top, Color _bottom) {
        for (int i = 0; i < 2; ++i) {
            Tilted(_list, heads[i], {w * 0.15f + _grow, h * 0.11f + _grow}, -22.0f, _top, _bottom);
            Paint::Stroke(_list, {tops[i].x, heads[i].y - h * 0.04f}, tops[i], stem + 2 * _grow, _top,
                          _bottom);
        }
        Paint::Stroke(_list, tops[0], tops[1], beam + 2 * _grow, _top, _top);
    };
    notes(kLine, Paint::kInk, Paint::kInk);
    notes(0.0f, ink, inkShade);
}

void PaintFlower(hk::DrawList& _list, Vec2 _s) {
    const Vec2 c{_s.x * 0.5f, _s.y * 0.5f};
    const float petal = _s.x * 0.17f, reach = _s.x * 0.29f;
    const Color top = Color::Rgb(255, 160, 210), bottom = Color::Rgb(240, 90, 160);
    // All the inked petals come before the coloured ones, so no petal's outline lies over its
    // neighbour. Steps of 72 degrees from -90 put the first petal at the top.
    for (int i = 0; i < 5; ++i)
        Paint::Circle(_list, OnCircle(c, reach, -90.0f + 72.0f * i), petal + kLine, Paint::kInk, Paint::kInk);
    for (int i = 0; i < 5; ++i)
        Paint::Circle(_list, OnCircle(c, reach, -90.0f + 72.0f * i), petal, top, bottom);
    Paint::OutlinedCircle(_list, c, _s.x * 0.15f, kLine, Paint::kInk, Color::Rgb(255, 236, 110),
                          Color::Rgb(255, 190, 50));
}

void PaintRainbow(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const Vec2 c{w * 0.5f, h * 0.76f};
    constexpr Color bands[] = {Color::Rgb(255, 90, 90),  Color::Rgb(255, 170, 60),
                               Color::Rgb(255, 230, 80), Color::Rgb(110, 210, 100),
                               Color::Rgb(90, 170, 255), Color::Rgb(170, 110, 240)};
    const float band = w * 0.055f, outer = w * 0.42f;
    // The inner edge follows from the number of bands: at 120 pixels six bands of 6.6 take 39.6
    // off 50.4 and leave 10.8. Another colour would narrow the hole.
    const float inner = outer - band * static_cast<float>(std::size(bands));
    // One broad arc inks the whole bow: its middle lies halfway between the edges, and the extra
    // two line widths show one on either side. From 180 to 360 degrees is the upper half.
    Curve(_list, c, (outer + inner) * 0.5f, outer - inner + 2 * kLine, 180.0f, 360.0f, Paint::kInk);
    // Outside in, each band a little wider than its place, so the next one covers the join.
    for (size_t i = 0; i < std::size(bands); ++i)
        Curve(_list, c, outer - band * (static_cast<float>(i) + 0.5f), band * 1.3f, 180.0f, 360.0f, bands[i]);
    // A puff of cloud at each foot.
    for (float x : {w * 0.17f, w * 0.83f}) {
        // The three puffs are inked together before the white ones cover them, so the cloud has an
        // outline round its edge and none inside. Coming after the bands, the clouds hide their
        // cut ends.
        for (Vec2 puff : {Vec2{x - w * 0.08f, c.y + h * 0.02f}, Vec2{x + w * 0.08f, c.y + h * 0.02f},
                          Vec2{x, c.y - h * 0.04f}})
            Paint::Circle(_list, puff, w * 0.1f + kLine, Paint::kInk, Paint::kInk);
        for (Vec2 puff : {Vec2{x - w * 0.08f, c.y + h * 0.02f}, Vec2{x + w * 0.08f, c.y + h * 0.02f},
                          Vec2{x, c.y - h * 0.04f}})
            Paint::Circle(_list, puff, w * 0.1f, Color::Rgb(255, 255, 255), Color::Rgb(226, 236, 250));
    }
}

void PaintSun(hk::DrawList& _list, Vec2 _s) {
    const Vec2 c{_s.x * 0.5f, _s.y * 0.5f};
    const float r = _s.x * 0.28f;
    const Color ray = Color::Rgb(255, 170, 40);
    // Eight rays stand 45 degrees apart, and each is 32 wide at its base, which leaves gaps of 13.
    // The bases begin at 1.05 of the disc's radius, under the outline drawn later, so no gap shows
    // between ray and disc.
    for (int i = 0; i < 8; ++i) {
        const float a = 22.5f + 45.0f * static_cast<float>(i);
        const std::array<Vec2, 3> point{OnCircle(c, r * 1.05f, a - 16.0f), OnCircle(c, _s.x * 0.49f, a),
                                        OnCircle(c, r * 1.05f, a + 16.0f)};
        _list.AddPolygon(point, ray);
    }
    Paint::OutlinedCircle(_list, c, r, kLine, Paint::kInk, Color::Rgb(255, 236, 100),
                          Color::Rgb(255, 190, 50));
    Face(_list, c, r);
}

struct Emoji {
    const char* name;
    void (*paint)(hk::DrawList&, Vec2);
};
// A new emoji needs a painter and an entry here; the order is the one Names() returns.
constexpr Emoji kEmojis[] = {{EmojiPictures::kHeart, PaintHeart},   {EmojiPictures::kStar, PaintStar},
                             {EmojiPictures::kSmile, PaintSmile},   {EmojiPictures::kMusic, PaintMusic},
                             {EmojiPictures::kFlower, PaintFlower}, {EmojiPictures::kRainbow, PaintRainbow},
                             {EmojiPictures::kSun, PaintSun}};

}  // namespace

std::vector<std::string> EmojiPictures::Names() {
    std::vector<std::string> names;
    for (const Emoji& e : kEmojis) names.emplace_back(e.name);
    return names;
}

void EmojiPictures::Register(hk::PictureLibrary& _library) {
    for (const Emoji& e : kEmojis) _library.Register(e.name, kSize, e.paint);
}

}  // namespace herd
