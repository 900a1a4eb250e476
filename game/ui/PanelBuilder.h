// Small helpers for laying out interface panels in code: areas, shapes, labels, pictures and picture
// buttons, each placed by its centre and size in the parent's rectangle (canvas units, y up).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/MultiImageButton.h"

namespace herd {

class PanelBuilder {
public:
    struct Gradient {
        hk::Color top;
        hk::Color bottom;
    };

    // An empty rectangle: touches pass through it.
    static hk::GameObject& Area(hk::GameObject& _parent, const std::string& _name, hk::Vec2 _center,
                                hk::Vec2 _size);
    // An empty rectangle covering the parent.
    static hk::GameObject& Fill(hk::GameObject& _parent, const std::string& _name);
    // A rounded shape; it takes the touches that land on it.
    static hk::Image& Shape(hk::GameObject& _parent, const std::string& _name, hk::Vec2 _center,
                            hk::Vec2 _size, Gradient _colors, float _cornerRadius);
    static hk::Text& Label(hk::GameObject& _parent, const std::string& _name, hk::Vec2 _center,
                           hk::Vec2 _size, const std::string& _text, float _fontSize, hk::Color _color,
                           bool _bold);
    // A picture from the picture library; it lets touches through to what is beneath.
    static hk::Image& Picture(hk::GameObject& _parent, const std::string& _name, hk::Vec2 _center,
                              hk::Vec2 _size, const std::string& _picture);
    // A rounded button with a picture on it; pressing it darkens both together.
    static MultiImageButton& PictureButton(hk::GameObject& _parent, const std::string& _name,
                                           hk::Vec2 _center, hk::Vec2 _size, Gradient _colors,
                                           const std::string& _picture);
    // The dimmed world behind a pop-up; it takes every touch that misses the pop-up.
    static hk::GameObject& Backdrop(hk::GameObject& _panel);
    // A rounded card with a soft rim and gradient in the middle of _parent; returns the card to lay
    // things on.
    static hk::GameObject& Card(hk::GameObject& _parent, hk::Vec2 _size);
    // Pins the object to a point of its parent (fractions, 0..1 from the bottom left) at _offset from
    // it, so it keeps to its corner on screens wider or taller than the reference.
    static void Pin(hk::GameObject& _object, hk::Vec2 _anchor, hk::Vec2 _offset);
};

}  // namespace herd
