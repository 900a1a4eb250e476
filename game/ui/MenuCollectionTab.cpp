/*
 * Wires the close button and the row of tab buttons, where a button's place in tabBtns is also its
 * menu's place in collectionMenus.
 */
#include "game/ui/MenuCollectionTab.h"

#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

void MenuCollectionTab::Start() {
    Connect(backBtn, &MenuCollectionTab::BackButtonOnClick);
    for (size_t i = 0; i < tabBtns.size(); ++i)
        Connect(tabBtns[i], [i] {
            MenuManager& menus = MenuManager::Instance();
            // Read at the tap, so tabs registered after wiring are found.
            menus.DisplayCollection(menus.collectionMenus.at(i).Get());
        });
}

void MenuCollectionTab::BackButtonOnClick() { OnBackButtonPressed(); }

void MenuCollectionTab::OnBackButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

}  // namespace herd
