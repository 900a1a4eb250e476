// What to draw this frame, flat and in order, in screen space: the 1920x1080 reference canvas with the
// origin at the top left and y pointing down. The front end turns it into pixels.
//
// A frame's commands, polygon points and texts live in three buffers that keep their room from one frame to
// the next, so a steady frame builds its list without allocating.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

class DrawList {
public:
    enum class Align : uint8_t { Left = 0, Center = 1, Right = 2 };
    // How a picture shows part of itself: from the left edge, from the bottom edge, or clockwise from
    // twelve o'clock about its centre.
    enum class FillMethod : uint8_t { Horizontal = 0, Vertical = 1, Radial = 2 };

    struct Command {
        enum class Kind : uint8_t { Polygon = 0, Text = 1, Picture = 2 };
        Kind kind = Kind::Polygon;
        Align align = Align::Center;
        bool bold = false;
        FillMethod fillMethod = FillMethod::Horizontal;
        // Polygon: a convex outline stored in Points(); colour at the top, colour2 at the bottom.
        uint32_t firstPoint = 0;
        uint32_t pointCount = 0;
        // Text and Picture: the text or the picture's name, read through Text().
        uint32_t firstChar = 0;
        uint32_t charCount = 0;
        Color color;
        Color color2;
        // Text and Picture: the box, turned by rotation degrees about its centre.
        Rect rect;
        float rotation = 0.0f;
        float fontSize = 0.0f;
        float fillAmount = 1.0f;  // pictures: the part shown, 0..1
    };

    void Clear() {
        commandCount_ = 0;
        pointCount_ = 0;
        chars_.clear();
        cover_ = {};
    }
    std::span<const Command> Commands() const { return {commands_.data(), commandCount_}; }
    // The commands that can be seen: from the last opaque rectangle that covers the whole reference canvas
    // (a full-screen panel over a menu) on; what lies under it is neither drawn nor counted.
    std::span<const Command> Shown() const {
        return {commands_.data() + cover_.command, commandCount_ - cover_.command};
    }
    std::span<const Vec2> Points(const Command& _c) const {
        return {points_.data() + _c.firstPoint, _c.pointCount};
    }
    // Followed by a '\0' in memory, for the libraries that want one.
    std::string_view Text(const Command& _c) const { return {chars_.data() + _c.firstChar, _c.charCount}; }
    size_t Size() const { return commandCount_; }
    // A digest of what the list shows (Shown() and its points and texts): two lists that show the same have
    // the same one, so the front end can tell a still frame from the last one it showed without keeping a
    // copy.
    uint64_t Fingerprint() const;

    void AddPolygon(std::span<const Vec2> _points, Color _top, Color _bottom);
    void AddPolygon(std::span<const Vec2> _points, Color _color) { AddPolygon(_points, _color, _color); }
    // A rectangle with rounded corners (radius 0: sharp), mapped through a transform into screen space.
    void AddRoundedRect(const Affine& _toScreen, Rect _local, float _radius, Color _top, Color _bottom);
    void AddRect(Rect _screen, Color _color) { AddRoundedRect({}, _screen, 0.0f, _color, _color); }
    // An ellipse about a centre in the transform's space, with as many corners as its size on screen needs.
    void AddEllipse(const Affine& _toScreen, Vec2 _center, Vec2 _radii, Color _top, Color _bottom);
    void AddText(Rect _screen, std::string_view _text, float _fontSize, Color _color,
                 Align _align = Align::Center, bool _bold = false, float _rotation = 0.0f);
    void AddPicture(Rect _screen, std::string_view _name, Color _tint, float _rotation = 0.0f,
                    float _fillAmount = 1.0f, FillMethod _fillMethod = FillMethod::Horizontal);
    // Everything in _other, after what is here: a drawing kept from an earlier frame.
    void Append(const DrawList& _other);

private:
    void Grow();
    void GrowPoints();
    Command& NewCommand();
    // Room for a polygon's points at the end of the list, for the caller to fill in.
    Vec2* NewPolygon(uint32_t _pointCount, Color _top, Color _bottom);
    // A command that shows _text in _screen.
    Command& NewLabelled(Command::Kind _kind, Rect _screen, std::string_view _text);

    // Only the first commandCount_ commands and pointCount_ points are this frame's; the rest is room kept.
    std::vector<Command> commands_;
    size_t commandCount_ = 0;
    std::vector<Vec2> points_;
    size_t pointCount_ = 0;
    std::vector<char> chars_;  // each text ends in a '\0'
    // Where the last cover of the whole canvas starts in the three buffers; all zero without one.
    struct Cover {
        size_t command = 0;
        size_t point = 0;
        size_t character = 0;
        bool there = false;
    } cover_;
};

}  // namespace hk
