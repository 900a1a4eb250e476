// Shapes the menus' pictures are painted from, in picture pixels (y down): thick round-ended strokes,
// rings and parts of rings, circles and stars. Every outline handed to the draw list is convex.
#pragma once

#include <memory>
#include <string>

#include "engine/core/DrawList.h"

namespace hk {
class SkeletonData;
}

namespace herd {

class PicturePainting {
public:
    // The house colours the pictures share: the dark purple outline, the soft grass shadow, the gold.
    static constexpr hk::Color kInk = hk::Color::Rgb(92, 70, 120);
    static constexpr hk::Color kShadow = hk::Color::Rgb(30, 90, 40, 90);
    static constexpr hk::Color kGold = hk::Color::Rgb(255, 214, 64);
    static constexpr hk::Color kGoldDark = hk::Color::Rgb(236, 158, 24);

    static void Stroke(hk::DrawList& _list, hk::Vec2 _a, hk::Vec2 _b, float _thickness, hk::Color _top,
                       hk::Color _bottom);
    // A band round _centre between angles in degrees (0 points right, angles turn clockwise on screen).
    static void Arc(hk::DrawList& _list, hk::Vec2 _centre, float _radius, float _thickness,
                    float _fromDegrees, float _toDegrees, hk::Color _top, hk::Color _bottom);
    static void Circle(hk::DrawList& _list, hk::Vec2 _centre, float _radius, hk::Color _top,
                       hk::Color _bottom);
    // A fluffy cloud of round puffs, its bottom flat, centred on _centre and _width wide.
    static void Cloud(hk::DrawList& _list, hk::Vec2 _centre, float _width, hk::Color _top, hk::Color _bottom);
    // Cloud Jumper's sign: a white cloud with a thick outline and an orange arrow jumping up out of it,
    // filling _box.
    static void JumpCloud(hk::DrawList& _list, hk::Rect _box);
    // A five-pointed star with a point straight up.
    static void Star(hk::DrawList& _list, hk::Vec2 _centre, float _outer, float _inner, hk::Color _color);
    // The shape drawn _outline wider in _outlineColor first, then itself: the thick soft outline of a
    // sticker.
    static void OutlinedCircle(hk::DrawList& _list, hk::Vec2 _centre, float _radius, float _outline,
                               hk::Color _outlineColor, hk::Color _top, hk::Color _bottom);
    static void OutlinedBox(hk::DrawList& _list, hk::Rect _box, float _radius, float _outline,
                            hk::Color _outlineColor, hk::Color _top, hk::Color _bottom);
    // How much larger than its own size a figure is drawn in a picture: from the picture's size and the
    // size the figure covers at scale 1.
    using FigureScale = float (*)(hk::Vec2 _picture, hk::Vec2 _figure);
    // A skeleton at rest (its setup pose) in a skin, centred in a picture of _size at the scale _scale
    // gives, without stretching.
    static void SkeletonAtRest(hk::DrawList& _list, hk::Vec2 _size,
                               const std::shared_ptr<const hk::SkeletonData>& _data, const std::string& _skin,
                               FigureScale _scale);
};

}  // namespace herd
