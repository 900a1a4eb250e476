/*
 * Paints the message box's pictures from strokes, ellipses, rounded rectangles and polygons, and
 * hands the painters to a picture library under the names in MessageBoxPictures. Register ties
 * each name to one painter, which gets a draw list and the picture's size and keeps no state
 * between calls. Shapes are placed as fractions of that size, with y growing downwards. The
 * compound pictures call simpler painters in turn, and what is added later lies on top, so the
 * order of those calls matters.
 */
#include "game/ui/MessageBoxPictures.h"

#include <algorithm>
#include <array>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

const hk::Color kTickGreen = hk::Color::Rgb(64, 190, 72);
const hk::Color kTickGreenDark = hk::Color::Rgb(28, 140, 48);
const hk::Color kCrossRed = hk::Color::Rgb(236, 72, 72);
const hk::Color kCrossRedDark = hk::Color::Rgb(190, 36, 48);
const hk::Color kFilm = hk::Color::Rgb(112, 70, 170);
const hk::Color kFilmDark = hk::Color::Rgb(76, 44, 128);
const hk::Color kWhite = hk::Color::Rgb(255, 255, 255);
const hk::Color kGold = hk::Color::Rgb(255, 214, 64);
const hk::Color kGoldDark = hk::Color::Rgb(214, 150, 20);
const hk::Color kClockInk = hk::Color::Rgb(60, 60, 80);

// One shading from the top of the picture to its bottom, shared by all its parts so they join smoothly.
struct Shade {
    hk::Color top, bottom;
    float height;
    // The clamp lets a stroke's round end reach past the picture's edge and still get a plain end
    // colour. With a height of 160, y = 40 gives a quarter of the way from top to bottom, and y =
    // -5 gives top. The height must not be zero.
    hk::Color At(float _y) const { return hk::Color::Lerp(top, bottom, std::clamp(_y / height, 0.0f, 1.0f)); }
};

// A thick stroke with round ends, from _a to _b (fractions of the picture's size).
void Stroke(hk::DrawList& _list, hk::Vec2 _size, hk::Vec2 _a, hk::Vec2 _b, float _thickness,
            const Shade& _shade) {
    // Both ends become pixels before any geometry is done, so the width stays even along a slanted
    // stroke.
    const hk::Vec2 a{_a.x * _size.x, _a.y * _size.y}, b{_b.x * _size.x, _b.y * _size.y};
    const hk::Vec2 along = b - a;
    const float length = along.Length();
    // The length is divided by below, so a stroke whose ends coincide draws nothing, not even its
    // round ends.
    if (length <= 0.0f) return;
    // Thickness is a fraction of the width alone: 0.16 in a picture 160 wide gives a half
    // thickness of 12.8 pixels.
    const float half = _thickness * _size.x * 0.5f;
    // The stroke's direction turned by a right angle and scaled to half the thickness; adding and
    // subtracting it at both ends gives the four corners.
    const hk::Vec2 n = hk::Vec2{-along.y, along.x} * (half / length);
    const std::array<hk::Vec2, 4> quad{a + n, b + n, b - n, a - n};
    // The polygon takes one colour for its top and one for its bottom, so its real vertical extent
    // is needed to pick the shades that match the neighbouring parts.
    float top = quad[0].y, bottom = quad[0].y;
    for (hk::Vec2 p : quad) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    _list.AddPolygon(quad, _shade.At(top), _shade.At(bottom));
    for (hk::Vec2 end : {a, b})
        _list.AddEllipse({}, end, {half, half}, _shade.At(end.y - half), _shade.At(end.y + half));
}

void PaintTick(hk::DrawList& _list, hk::Vec2 _size) {
    const Shade shade{kTickGreen, kTickGreenDark, _size.y};
    // Both strokes share this point, so their round ends overlap there and close the bend without
    // a notch.
    const hk::Vec2 corner{0.40f, 0.76f};
    Stroke(_list, _size, {0.18f, 0.50f}, corner, 0.16f, shade);
    Stroke(_list, _size, corner, {0.84f, 0.24f}, 0.16f, shade);
}

void PaintCross(hk::DrawList& _list, hk::Vec2 _size) {
    const Shade shade{kCrossRed, kCrossRedDark, _size.y};
    Stroke(_list, _size, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.17f, shade);
    Stroke(_list, _size, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.17f, shade);
}

// A strip of film with a big play sign in the middle.
void PaintAdvert(hk::DrawList& _list, hk::Vec2 _size) {
    const float w = _size.x, h = _size.y;
    _list.AddRoundedRect({}, {0.06f * w, 0.16f * h, 0.88f * w, 0.68f * h}, 0.10f * w, kFilm, kFilmDark);
    constexpr int kHoles = 5;
    for (int i = 0; i < kHoles; ++i) {
        // The holes start at 0.14, 0.30, 0.46, 0.62 and 0.78 of the width. The last ends at 0.87,
        // inside the strip's right edge at 0.94; a sixth at this step would start right on that
        // edge.
        const float x = (0.14f + 0.16f * static_cast<float>(i)) * w;
        for (float y : {0.20f * h, 0.73f * h})
            _list.AddRoundedRect({}, {x, y, 0.09f * w, 0.07f * h}, 0.02f * w, kWhite, kWhite);
    }
    const std::array<hk::Vec2, 3> play{hk::Vec2{0.40f * w, 0.35f * h}, hk::Vec2{0.66f * w, 0.50f * h},
                                       hk::Vec2{0.40f * w, 0.65f * h}};
    _list.AddPolygon(play, kWhite, kWhite);
}

// A gold coin centred on _center (fractions of the picture), _radius a fraction of its width.
void PaintCoin(hk::DrawList& _list, hk::Vec2 _size, hk::Vec2 _center, float _radius) {
    const hk::Vec2 c{_center.x * _size.x, _center.y * _size.y};
    const float r = _radius * _size.x;
    _list.AddEllipse({}, c, {r, r}, kGold, kGoldDark);
    // The inner disc runs the same two colours the other way round, which sets it off from the
    // rim.
    _list.AddEllipse({}, c, {r * 0.68f, r * 0.68f}, kGoldDark, kGold);
}

// A round white clock face with its hands, for time saved.
void PaintClock(hk::DrawList& _list, hk::Vec2 _size, hk::Vec2 _center, float _radius) {
    const hk::Vec2 c{_center.x * _size.x, _center.y * _size.y};
    const float r = _radius * _size.x;
    _list.AddEllipse({}, c, {r, r}, kClockInk, kClockInk);
    _list.AddEllipse({}, c, {r * 0.82f, r * 0.82f}, kWhite, kWhite);
    const Shade ink{kClockInk, kClockInk, _size.y};
    // One hand points straight up and the other right, as at three o'clock. Stroke scales the
    // upward hand by the height while the radius follows the width, so the proportions hold for
    // square pictures such as kSize.
    Stroke(_list, _size, _center, {_center.x, _center.y - _radius * 0.6f}, 0.05f, ink);
    Stroke(_list, _size, _center, {_center.x + _radius * 0.45f, _center.y}, 0.05f, ink);
}

// A small cross at the bottom right corner, saying "not this".
void PaintCornerCross(hk::DrawList& _list, hk::Vec2 _size) {
    const Shade shade{kCrossRed, kCrossRedDark, _size.y};
    // The ends at 0.92 plus half the thickness, 0.06, reach 0.98, so the round ends stay within
    // the picture.
    Stroke(_list, _size, {0.60f, 0.60f}, {0.92f, 0.92f}, 0.12f, shade);
    Stroke(_list, _size, {0.92f, 0.60f}, {0.60f, 0.92f}, 0.12f, shade);
}

void PaintCantAfford(hk::DrawList& _list, hk::Vec2 _size) {
    // The coin spans 0.08 to 0.76 of the picture, so the cross, which begins near 0.60, overlaps
    // its lower right and has to be painted after it.
    PaintCoin(_list, _size, {0.42f, 0.42f}, 0.34f);
    PaintCornerCross(_list, _size);
}

void PaintNoVideo(hk::DrawList& _list, hk::Vec2 _size) {
    PaintAdvert(_list, _size);
    PaintCornerCross(_list, _size);
}

void PaintCoinsOffer(hk::DrawList& _list, hk::Vec2 _size) {
    PaintAdvert(_list, _size);
    // Low on the right, the coin hangs over the film's lower edge yet stays clear of the play
    // sign, whose tip is at 0.66, 0.50.
    PaintCoin(_list, _size, {0.78f, 0.76f}, 0.17f);
}

void PaintTimeOffer(hk::DrawList& _list, hk::Vec2 _size) {
    PaintAdvert(_list, _size);
    PaintClock(_list, _size, {0.78f, 0.76f}, 0.18f);
}

// A web page in its window: a bar with three dots over lines of writing and a round globe.
void PaintWebPage(hk::DrawList& _list, hk::Vec2 _size) {
    const float w = _size.x, h = _size.y;
    // The window stops at 0.86 across and 0.82 down, so the corner cross sticks out beyond it.
    _list.AddRoundedRect({}, {0.06f * w, 0.12f * h, 0.80f * w, 0.70f * h}, 0.08f * w, kFilm, kFilmDark);
    // The white page starts at 0.28 of the height, leaving the window's own colour above it as the
    // bar; the dots at 0.20 sit halfway down that bar.
    _list.AddRoundedRect({}, {0.11f * w, 0.28f * h, 0.70f * w, 0.49f * h}, 0.04f * w, kWhite, kWhite);
    for (int i = 0; i < 3; ++i) {
        const hk::Vec2 dot{(0.17f + 0.09f * static_cast<float>(i)) * w, 0.20f * h};
        _list.AddEllipse({}, dot, {0.03f * w, 0.03f * w}, kWhite, kWhite);
    }
    const hk::Color sea = hk::Color::Rgb(80, 150, 230), land = hk::Color::Rgb(64, 190, 72);
    // Its radii both come from the width, which keeps the globe round, and its right edge at 0.43
    // leaves a gap before the lines of writing at 0.48.
    _list.AddEllipse({}, {0.30f * w, 0.52f * h}, {0.13f * w, 0.13f * w}, sea, sea);
    _list.AddEllipse({}, {0.27f * w, 0.48f * h}, {0.06f * w, 0.05f * w}, land, land);
    _list.AddEllipse({}, {0.34f * w, 0.58f * h}, {0.05f * w, 0.04f * w}, land, land);
    for (float y : {0.40f, 0.52f, 0.64f})
        _list.AddRoundedRect({}, {0.48f * w, y * h, 0.26f * w, 0.05f * h}, 0.02f * w, kClockInk, kClockInk);
}

void PaintNoBrowser(hk::DrawList& _list, hk::Vec2 _size) {
    PaintWebPage(_list, _size);
    PaintCornerCross(_list, _size);
}

// Carrying on a fallen Cloud Jumper run: the film with the game's cloud and its jump arrow.
void PaintContinueOffer(hk::DrawList& _list, hk::Vec2 _size) {
    PaintAdvert(_list, _size);
    PicturePainting::JumpCloud(_list, {0.48f * _size.x, 0.36f * _size.y, 0.52f * _size.x, 0.62f * _size.y});
}

}  // namespace

// Coins, the clock, the corner cross and the bare web page are only building blocks and get no
// name here. A new picture needs a name in the header as well as a line here.
void MessageBoxPictures::Register(hk::PictureLibrary& _pictures) {
    _pictures.Register(kTick, kSize, PaintTick);
    _pictures.Register(kCross, kSize, PaintCross);
    _pictures.Register(kAdvert, kSize, PaintAdvert);
    _pictures.Register(kCantAfford, kSize, PaintCantAfford);
    _pictures.Register(kNoVideo, kSize, PaintNoVideo);
    _pictures.Register(kCoinsOffer, kSize, PaintCoinsOffer);
    _pictures.Register(kTimeOffer, kSize, PaintTimeOffer);
    _pictures.Register(kNoBrowser, kSize, PaintNoBrowser);
    _pictures.Register(kContinueOffer, kSize, PaintContinueOffer);
}

}  // namespace herd
