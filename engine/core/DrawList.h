// What to draw this frame, flat and in order, in screen space: the 1920x1080 reference canvas with the
// origin at the top left and y pointing down. The front end turns it into pixels.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

class DrawList {
public:
    enum class Align { Left = 0, Center = 1, Right = 2 };
    // How a picture shows part of itself: from the left edge, from the bottom edge, or clockwise from
    // twelve o'clock about its centre.
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };

    struct Command {
        enum class Kind { Polygon = 0, Text = 1, Picture = 2 };
        Kind kind = Kind::Polygon;
        // Polygon: a convex outline stored in Points(); colour at the top, colour2 at the bottom.
        uint32_t firstPoint = 0;
        uint32_t pointCount = 0;
        Color color;
        Color color2;
        // Text and Picture: the box, turned by rotation degrees about its centre.
        Rect rect;
        float rotation = 0.0f;
        std::string text;  // the text, or the picture's name
        float fontSize = 0.0f;
        Align align = Align::Center;
        bool bold = false;
        float fillAmount = 1.0f;  // pictures: the part shown, 0..1
        FillMethod fillMethod = FillMethod::Horizontal;
    };

    void Clear() {
        commands_.clear();
        points_.clear();
    }
    const std::vector<Command>& Commands() const { return commands_; }
    std::span<const Vec2> Points(const Command& _c) const {
        return {points_.data() + _c.firstPoint, _c.pointCount};
    }
    size_t Size() const { return commands_.size(); }

    void AddPolygon(std::span<const Vec2> _points, Color _top, Color _bottom);
    void AddPolygon(std::span<const Vec2> _points, Color _color) { AddPolygon(_points, _color, _color); }
    // A rectangle with rounded corners (radius 0: sharp), mapped through a transform into screen space.
    void AddRoundedRect(const Affine& _toScreen, Rect _local, float _radius, Color _top, Color _bottom);
    void AddRect(Rect _screen, Color _color) { AddRoundedRect({}, _screen, 0.0f, _color, _color); }
    // An ellipse centred on the local origin of the transform.
    void AddEllipse(const Affine& _toScreen, Vec2 _center, Vec2 _radii, Color _top, Color _bottom);
    void AddText(Rect _screen, std::string _text, float _fontSize, Color _color, Align _align = Align::Center,
                 bool _bold = false, float _rotation = 0.0f);
    void AddPicture(Rect _screen, std::string _name, Color _tint, float _rotation = 0.0f,
                    float _fillAmount = 1.0f, FillMethod _fillMethod = FillMethod::Horizontal);

private:
    // Room for a polygon's points at the end of the list, for the caller to fill in.
    Vec2* NewPolygon(uint32_t _pointCount, Color _top, Color _bottom);

    std::vector<Command> commands_;
    std::vector<Vec2> points_;
};

}  // namespace hk
