// The pictures on the buttons of the main menu and the world view, painted in code: a play sign, a house,
// a music note and a speaker (each also crossed out), a shopping bag, a game pad, a coin, and for the
// grown-ups a page and a padlock. Big, bold shapes a child who cannot read knows at a glance.
#pragma once

#include "engine/core/PictureLibrary.h"

namespace herd {

class MenuPictures {
public:
    static constexpr const char* kPlay = "MenuPlay";
    static constexpr const char* kHome = "MenuHome";
    static constexpr const char* kMusicOn = "MenuMusicOn";
    static constexpr const char* kMusicOff = "MenuMusicOff";
    static constexpr const char* kSoundOn = "MenuSoundOn";
    static constexpr const char* kSoundOff = "MenuSoundOff";
    static constexpr const char* kShop = "MenuShop";
    static constexpr const char* kGames = "MenuGames";
    static constexpr const char* kCoin = "MenuCoin";
    static constexpr const char* kPage = "MenuPage";
    static constexpr const char* kPadlock = "MenuPadlock";
    static constexpr hk::Vec2 kSize{200.0f, 200.0f};

    static void Register(hk::PictureLibrary& _pictures);
};

}  // namespace herd
