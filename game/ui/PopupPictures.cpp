/*
 * Builds five pictures out of ellipses, polygons, rounded boxes, strokes and arcs. Register ties
 * each painter to a name and a size, and the painter later gets a draw list and a size to fill.
 * The painters keep no state and place everything as shares of the width and height they are
 * given, with y growing downwards. Shapes painted later lie over earlier ones, so the order of
 * calls inside a painter is its layering and can't be shuffled freely.
 */
#include "game/ui/PopupPictures.h"

#include <array>

#include "game/core/PicturePainting.h"

namespace herd {

namespace {

using hk::Color;
using hk::Vec2;
using P = PicturePainting;

const Color kWhite = Color::Rgb(255, 255, 255);
const Color kCloudShade = Color::Rgb(214, 230, 252);

void PaintCreaturesTab(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    // The ink goes down first and the shell over it, leaving a rim. The extra 0.04 is taken from
    // the width on both radii so the rim is equally thick at the sides and the ends: at 200 by 200
    // the radii are 72 and 88 against 64 and 80, a rim of 8.
    _list.AddEllipse({}, {0.5f * w, 0.52f * h}, {0.32f * w + 0.04f * w, 0.4f * h + 0.04f * w}, P::kInk,
                     P::kInk);
    _list.AddEllipse({}, {0.5f * w, 0.52f * h}, {0.32f * w, 0.4f * h}, Color::Rgb(255, 246, 250),
                     Color::Rgb(240, 214, 232));
    P::Circle(_list, {0.38f * w, 0.38f * h}, 0.08f * w, Color::Rgb(255, 126, 182), Color::Rgb(236, 90, 150));
    P::Circle(_list, {0.62f * w, 0.5f * h}, 0.07f * w, Color::Rgb(180, 140, 255), Color::Rgb(140, 100, 230));
    P::Circle(_list, {0.44f * w, 0.7f * h}, 0.06f * w, Color::Rgb(98, 207, 255), Color::Rgb(60, 160, 230));
}

void PaintDanceTab(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const Color top = Color::Rgb(255, 110, 170), bottom = Color::Rgb(220, 60, 130);
    // A single note and a pair, as if bouncing to the music.
    _list.AddRoundedRect({}, {0.3f * w, 0.2f * h, 0.07f * w, 0.5f * h}, 0.02f * w, top, bottom);
    // The ellipse is centred on the transform's origin, so the tilt turns the note's head about
    // its own middle and the position alone says where it sits.
    _list.AddEllipse(hk::Affine::Make({0.24f * w, 0.72f * h}, -20.0f, {1, 1}), {}, {0.13f * w, 0.095f * h},
                     top, bottom);
    // The first corner is also the top left corner of the stem, which joins the flag to it. The
    // corners run in order round the outline.
    const std::array<Vec2, 4> flag{Vec2{0.3f * w, 0.2f * h}, Vec2{0.46f * w, 0.3f * h},
                                   Vec2{0.46f * w, 0.4f * h}, Vec2{0.37f * w, 0.34f * h}};
    _list.AddPolygon(flag, top, bottom);
    const Color top2 = Color::Rgb(150, 120, 255), bottom2 = Color::Rgb(100, 70, 220);
    // The beam climbs by 0.06 of the height from left to right. Each stem below starts inside the
    // beam at its own end, at 0.16 and 0.1, so moving the beam means moving both stems too.
    const std::array<Vec2, 4> beam{Vec2{0.6f * w, 0.14f * h}, Vec2{0.9f * w, 0.08f * h},
                                   Vec2{0.9f * w, 0.18f * h}, Vec2{0.6f * w, 0.24f * h}};
    _list.AddPolygon(beam, top2, bottom2);
    _list.AddRoundedRect({}, {0.6f * w, 0.16f * h, 0.06f * w, 0.46f * h}, 0.02f * w, top2, bottom2);
    _list.AddRoundedRect({}, {0.84f * w, 0.1f * h, 0.06f * w, 0.46f * h}, 0.02f * w, top2, bottom2);
    _list.AddEllipse(hk::Affine::Make({0.56f * w, 0.63f * h}, -20.0f, {1, 1}), {}, {0.11f * w, 0.08f * h},
                     top2, bottom2);
    _list.AddEllipse(hk::Affine::Make({0.8f * w, 0.57f * h}, -20.0f, {1, 1}), {}, {0.11f * w, 0.08f * h},
                     top2, bottom2);
}

// Five friends standing in an arrow shape.
void PaintFormationTab(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    // Shares of the picture, the leader at the top. The two pairs behind mirror each other about
    // the middle: 0.32 with 0.68, and 0.16 with 0.84.
    const std::array<Vec2, 5> places{Vec2{0.5f, 0.22f}, Vec2{0.32f, 0.46f}, Vec2{0.68f, 0.46f},
                                     Vec2{0.16f, 0.72f}, Vec2{0.84f, 0.72f}};
    // One colour for each place: the loop reads both arrays with the same index, so they must stay
    // equally long.
    const std::array<Color, 5> colours{Color::Rgb(255, 126, 182), Color::Rgb(98, 207, 255),
                                       Color::Rgb(255, 210, 80), Color::Rgb(140, 230, 100),
                                       Color::Rgb(180, 140, 255)};
    for (size_t i = 0; i < places.size(); ++i)
        P::OutlinedCircle(_list, {places[i].x * w, places[i].y * h}, 0.12f * w, 0.03f * w, P::kInk,
                          colours[i], Color::Lerp(colours[i], P::kInk, 0.25f));
}

void PaintApple(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const Color top = Color::Rgb(255, 90, 90), bottom = Color::Rgb(200, 30, 50);
    P::Stroke(_list, {0.5f * w, 0.32f * h}, {0.56f * w, 0.1f * h}, 0.06f * w, Color::Rgb(140, 90, 50),
              Color::Rgb(110, 64, 30));
    _list.AddEllipse(hk::Affine::Make({0.68f * w, 0.16f * h}, -30.0f, {1, 1}), {}, {0.14f * w, 0.06f * h},
                     Color::Rgb(120, 220, 90), Color::Rgb(60, 170, 60));
    // Two overlapping lobes make the apple. The second one's rim runs across the first, so the
    // left lobe's fill is painted once more below to cover that line.
    P::OutlinedCircle(_list, {0.36f * w, 0.58f * h}, 0.28f * w, 0.04f * w, P::kInk, top, bottom);
    P::OutlinedCircle(_list, {0.64f * w, 0.58f * h}, 0.28f * w, 0.04f * w, P::kInk, top, bottom);
    P::Circle(_list, {0.36f * w, 0.58f * h}, 0.28f * w, top, bottom);
    P::Circle(_list, {0.34f * w, 0.48f * h}, 0.07f * w, Color::Rgb(255, 190, 190), Color::Rgb(255, 160, 160));
}

void PaintRainbow(hk::DrawList& _list, Vec2 _s) {
    const float w = _s.x, h = _s.y;
    const std::array<Color, 6> bands{Color::Rgb(255, 92, 110), Color::Rgb(255, 160, 70),
                                     Color::Rgb(255, 226, 90), Color::Rgb(120, 220, 110),
                                     Color::Rgb(90, 170, 255), Color::Rgb(170, 120, 250)};
    // The centre follows the height but the radii follow the width. At 1200 by 600 it lies at y
    // 552 and the outermost radius is 516, which leaves 36 above the arch; a picture much wider
    // than twice its height would cut the top off.
    const Vec2 centre{0.5f * w, 0.92f * h};
    const float band = 0.045f * w;
    // From the outside in: at a width of 1200 the radii are 516, 462, 408 and so on down to 246.
    // Each arc is one unit thicker than the spacing of 54, so neighbours overlap and no gap shows
    // between them.
    for (size_t i = 0; i < bands.size(); ++i)
        P::Arc(_list, centre, 0.43f * w - band * static_cast<float>(i), band + 1.0f, 180.0f, 360.0f, bands[i],
               bands[i]);
    // Clouds hide where the rainbow meets the sky.
    P::Cloud(_list, {0.17f * w, 0.78f * h}, 0.34f * w, kWhite, kCloudShade);
    P::Cloud(_list, {0.83f * w, 0.78f * h}, 0.34f * w, kWhite, kCloudShade);
}

}  // namespace

void PopupPictures::Register(hk::PictureLibrary& _pictures) {
    _pictures.Register(kCreaturesTab, kSize, PaintCreaturesTab);
    _pictures.Register(kDanceTab, kSize, PaintDanceTab);
    _pictures.Register(kFormationTab, kSize, PaintFormationTab);
    _pictures.Register(kApple, kSize, PaintApple);
    _pictures.Register(kRainbow, kRainbowSize, PaintRainbow);
}

}  // namespace herd
