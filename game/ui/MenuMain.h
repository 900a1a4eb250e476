// The first screen of the game: play, sound switches, consent and the two web pages.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuMain : public IMenu {
public:
    // Shown once the consent form has something to ask; set on the scene.
    hk::Ref<hk::Button> consentBtn;
};

}  // namespace herd
