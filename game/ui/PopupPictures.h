// The pictures of the pop-ups and the title, painted in code: the collection tabs (an egg, dancing notes, a
// flock in formation), the adult food (an apple) and the rainbow behind the game's name.
#pragma once

#include "engine/core/PictureLibrary.h"

namespace herd {

class PopupPictures {
public:
    static constexpr const char* kCreaturesTab = "PopupCreaturesTab";
    static constexpr const char* kDanceTab = "PopupDanceTab";
    static constexpr const char* kFormationTab = "PopupFormationTab";
    static constexpr const char* kApple = "PopupApple";
    static constexpr const char* kRainbow = "PopupRainbow";
    static constexpr hk::Vec2 kSize{200.0f, 200.0f};
    static constexpr hk::Vec2 kRainbowSize{1200.0f, 600.0f};

    static void Register(hk::PictureLibrary& _pictures);
};

}  // namespace herd
