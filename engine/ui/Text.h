// A line of text laid into its RectTransform's rectangle; the font size is in canvas units.
#pragma once

#include <string>

#include "engine/core/DrawList.h"
#include "engine/ui/Graphic.h"

namespace hk {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40.0f;
    DrawList::Align alignment = DrawList::Align::Center;
    bool bold = false;

    void Draw(DrawList& _list) override;

protected:
    void Awake() override;
};

}  // namespace hk
