/*
 * Builds interface objects as children of a given parent and hands back the new object or
 * component for further changes. Area and Fill make the bare rectangles, and the other builders
 * add images, texts or buttons on top of these. Everything is created in the parent's own runtime.
 * Pin is applied afterwards, to an object that already exists.
 */
#include "game/ui/PanelBuilder.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MultiImageTargetGraphics.h"

namespace herd {

namespace {
constexpr const char* kPictureSuffix = "Picture";
// The picture fills this much of its button's shorter side.
constexpr float kPictureShare = 0.85f;
}  // namespace

hk::GameObject& PanelBuilder::Area(hk::GameObject& _parent, const std::string& _name, hk::Vec2 _center,
                                   hk::Vec2 _size) {
    hk::GameObject& o = _parent.GetRuntime().CreateObject(_name, &_parent);
    hk::RectTransform& rect = hk::RectTransform::On(o);
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_center);
    return o;
}

hk::GameObject& PanelBuilder::Fill(hk::GameObject& _parent, const std::string& _name) {
    hk::GameObject& o = _parent.GetRuntime().CreateObject(_name, &_parent);
    hk::RectTransform::On(o).FillParent();
    return o;
}

hk::Image& PanelBuilder::Shape(hk::GameObject& _parent, const std::string& _name, hk::Vec2 _center,
                               hk::Vec2 _size, Gradient _colors, float _cornerRadius) {
    hk::Image& image = Area(_parent, _name, _center, _size).AddComponent<hk::Image>();
    image.color = _colors.top;
    image.bottomColor = _colors.bottom;
    image.cornerRadius = _cornerRadius;
    return image;
}

hk::Text& PanelBuilder::Label(hk::GameObject& _parent, const std::string& _name, hk::Vec2 _center,
                              hk::Vec2 _size, const std::string& _text, float _fontSize, hk::Color _color,
                              bool _bold) {
    hk::Text& label = Area(_parent, _name, _center, _size).AddComponent<hk::Text>();
    label.text = _text;
    label.fontSize = _fontSize;
    label.color = _color;
    label.bold = _bold;
    // Lets a tap on the words reach whatever lies beneath, such as a button's face.
    label.raycastTarget = false;
    return label;
}

hk::Image& PanelBuilder::Picture(hk::GameObject& _parent, const std::string& _name, hk::Vec2 _center,
                                 hk::Vec2 _size, const std::string& _picture) {
    hk::Image& image = Area(_parent, _name, _center, _size).AddComponent<hk::Image>();
    image.picture = _picture;
    image.raycastTarget = false;
    return image;
}

MultiImageButton& PanelBuilder::PictureButton(hk::GameObject& _parent, const std::string& _name,
                                              hk::Vec2 _center, hk::Vec2 _size, Gradient _colors,
                                              const std::string& _picture) {
    // Corners and picture both follow the shorter side: a button of 200 by 100 gets a corner
    // radius of 30 and a picture 85 units square.
    hk::Image& face = Shape(_parent, _name, _center, _size, _colors, std::min(_size.x, _size.y) * 0.3f);
    hk::GameObject& o = face.Object();
    const float side = std::min(_size.x, _size.y) * kPictureShare;
    hk::Image& picture = Picture(o, _name + kPictureSuffix, {}, {side, side}, _picture);
    // Set before the button is added, so the button finds both pictures from its first change of
    // state. The picture lets touches through, which leaves the face to take the press.
    o.AddComponent<MultiImageTargetGraphics>().SetTargetGraphics({&face, &picture});
    return o.AddComponent<MultiImageButton>();
}

hk::GameObject& PanelBuilder::Backdrop(hk::GameObject& _panel) {
    hk::GameObject& o = Fill(_panel, "Backdrop");
    o.AddComponent<hk::Image>().color = MenuStyle::kBackdrop;
    return o;
}

hk::GameObject& PanelBuilder::Card(hk::GameObject& _parent, hk::Vec2 _size) {
    const float rim = MenuStyle::kCardRimWidth;
    // The rim is a larger shape made before the card, as its sibling and not its parent, and shows
    // only where it sticks out around it. Adding the rim's width to the corner radius keeps the
    // band equally wide around the corners.
    Shape(_parent, "CardRim", {}, {_size.x + 2.0f * rim, _size.y + 2.0f * rim}, MenuStyle::kCardRim,
          MenuStyle::kCardCorner + rim);
    return Shape(_parent, "Card", {}, _size, MenuStyle::kCard, MenuStyle::kCardCorner).Object();
}

// Both anchors go to the same point, so the object keeps its size when the parent is stretched. An
// anchor of {1, 0.5} with an offset of {-176, 60} puts it 176 units left of the right edge and 60
// above the middle.
void PanelBuilder::Pin(hk::GameObject& _object, hk::Vec2 _anchor, hk::Vec2 _offset) {
    hk::RectTransform& rect = hk::RectTransform::On(_object);
    rect.SetAnchors(_anchor, _anchor);
    rect.SetAnchoredPosition(_offset);
}

}  // namespace herd
