/*
 * Routes the buttons of the dance collection tab: two switch to the creature or formation tab
 * through the menu manager, and the third leaves for the world.
 */
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"

#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

void MenuDanceCollectionPopup::Start() {
    Connect(creaturesBtn, &MenuDanceCollectionPopup::CreatureOnClick);
    Connect(formationBtn, &MenuDanceCollectionPopup::FormationOnClick);
    Connect(backBtn, &MenuDanceCollectionPopup::BackButtonOnClick);
}

void MenuDanceCollectionPopup::CreatureOnClick() { MenuManager::Instance().DisplayCreatureCollection(); }

void MenuDanceCollectionPopup::FormationOnClick() { MenuManager::Instance().DisplayFormationCollection(); }

void MenuDanceCollectionPopup::BackButtonOnClick() { OnBackButtonPressed(); }

// The back button calls this too, so button and back key share one way out, with the same click
// sound.
void MenuDanceCollectionPopup::OnBackButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

}  // namespace herd
