/*
 * Routes the buttons of the formation collection tab: two switch to the creature or dance tab
 * through the menu manager, and the third leaves for the world.
 */
#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"

#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

void MenuFormationCollectionPopup::Start() {
    Connect(creaturesBtn, &MenuFormationCollectionPopup::CreatureOnClick);
    Connect(danceBtn, &MenuFormationCollectionPopup::DanceOnClick);
    Connect(backBtn, &MenuFormationCollectionPopup::BackButtonOnClick);
}

void MenuFormationCollectionPopup::CreatureOnClick() { MenuManager::Instance().DisplayCreatureCollection(); }

void MenuFormationCollectionPopup::DanceOnClick() { MenuManager::Instance().DisplayDanceCollection(); }

void MenuFormationCollectionPopup::BackButtonOnClick() { OnBackButtonPressed(); }

// Reached from the back button as well as the back key, so a change here alters both ways out.
void MenuFormationCollectionPopup::OnBackButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

}  // namespace herd
