// The menus' palette: bright, soft colours with a dark purple ink for outlines and words.
#pragma once

#include "engine/core/Math.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

// Holds compile-time constants only, so no instance is needed and a change here reaches every
// panel that uses the name. Each gradient is a pair of end colours.
struct MenuStyle {
    using Gradient = PanelBuilder::Gradient;
    using Color = hk::Color;

    // The fourth number is the opacity out of 255: 140 is about 55 percent, so what lies behind is
    // darkened but still shows.
    static constexpr Color kBackdrop = Color::Rgb(28, 16, 52, 140);
    static constexpr Gradient kSky{Color::Rgb(122, 200, 255), Color::Rgb(196, 240, 190)};
    static constexpr Gradient kCardRim{Color::Rgb(196, 150, 236), Color::Rgb(150, 104, 206)};
    static constexpr Gradient kCard{Color::Rgb(255, 251, 238), Color::Rgb(255, 224, 242)};
    static constexpr Gradient kGreenButton{Color::Rgb(226, 252, 214), Color::Rgb(170, 232, 150)};
    static constexpr Gradient kRedButton{Color::Rgb(255, 232, 230), Color::Rgb(250, 182, 182)};
    static constexpr Gradient kPlayButton{Color::Rgb(120, 222, 96), Color::Rgb(52, 170, 72)};
    static constexpr Gradient kQuietButton{Color::Rgb(255, 255, 255), Color::Rgb(224, 228, 240)};
    static constexpr Gradient kPinkButton{Color::Rgb(255, 214, 236), Color::Rgb(255, 150, 200)};
    static constexpr Gradient kBlueButton{Color::Rgb(206, 236, 255), Color::Rgb(130, 196, 255)};
    static constexpr Gradient kGoldButton{Color::Rgb(255, 246, 200), Color::Rgb(255, 214, 110)};
    static constexpr Gradient kTile{Color::Rgb(255, 255, 255), Color::Rgb(236, 226, 255)};
    static constexpr Gradient kBadge{Color::Rgb(140, 230, 110), Color::Rgb(64, 184, 80)};
    static constexpr Gradient kTabOn{Color::Rgb(255, 255, 255), Color::Rgb(255, 236, 246)};
    static constexpr Gradient kTabOff{Color::Rgb(226, 210, 250), Color::Rgb(196, 170, 240)};
    // Both ends carry the same opacity, 220 of 255 or about 86 percent, so only the tint changes
    // along the gradient.
    static constexpr Gradient kBubble{Color::Rgb(255, 255, 255, 220), Color::Rgb(236, 240, 255, 220)};
    static constexpr Color kTitleInk = Color::Rgb(118, 58, 162);
    static constexpr Color kTextInk = Color::Rgb(78, 66, 102);
    static constexpr Color kWhiteInk = Color::Rgb(255, 255, 255);
    static constexpr Color kTitleShadow = Color::Rgb(40, 90, 160, 150);

    // Keep the rim narrower than the corner radius. For an even rim around the bend, the inner
    // corner has to be 72 - 22 = 50.
    static constexpr float kCardRimWidth = 22.0f;
    static constexpr float kCardCorner = 72.0f;
};

}  // namespace herd
