// The panel in front of a Dance Battle; it replaces the world view while the battle lasts. Its stars
// show the lives left, and its home button (or the back key) leaves the battle for the world.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuDanceBattle : public IMenu {
public:
    // Set on the scene.
    hk::Ref<hk::Button> homeBtn;
    hk::Ref<hk::Text> coinsTxt;
    std::vector<hk::Ref<hk::GameObject>> stars;  // three, index 0 first

    // Shows the first _amount stars (none for anything but 1 to 3).
    void ShowStars(int _amount);
    void SetCoinsText(const std::string& _amount);
    // Leaves the battle: nothing is saved or paid.
    void HomeButtonOnClick();
    // The back key leaves the battle as the home button does, so the world is never left hidden behind
    // the world view.
    void OnBackButtonPressed() override;

protected:
    void Start() override;
};

}  // namespace herd
