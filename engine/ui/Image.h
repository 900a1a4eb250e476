// A picture from the picture library stretched over its RectTransform, tinted by its colour. Without a
// picture it is a shape: a rectangle with rounded corners, flat or shading to bottomColor downwards.
// The fill amount shows part of it (a loading bar, a countdown ring) by the fill method.
#pragma once

#include <optional>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/ui/Graphic.h"

namespace hk {

class RectTransform;

class Image : public Graphic {
public:
    using FillMethod = DrawList::FillMethod;

    std::string picture;  // a name in the picture library; empty: a shape
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Shapes only.
    float cornerRadius = 0.0f;
    std::optional<Color> bottomColor;

    // Sizes the rectangle to the picture's own size.
    void SetNativeSize();
    void Draw(DrawList& _list) override;

protected:
    void Awake() override;

private:
    void DrawShape(DrawList& _list, const RectTransform& _rect, float _fill) const;
};

}  // namespace hk
