// The formation collection tab, laid over the world view, with tabs to the creature shop and the dance
// collection. What it shows is laid out in its panel.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuFormationCollectionPopup : public IMenu {
public:
    // Set on the scene.
    hk::Ref<hk::Button> backBtn, creaturesBtn, danceBtn;

    // Switching tabs makes no click sound; only leaving does.
    void CreatureOnClick();
    void DanceOnClick();
    void BackButtonOnClick();
    // Leaving any collection tab, by its back button or the back key, goes straight back to the world.
    void OnBackButtonPressed() override;

protected:
    void Start() override;
};

}  // namespace herd
