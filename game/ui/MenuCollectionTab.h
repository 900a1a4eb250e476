// One tab of the collection, laid over the world view: a card with a button to each other tab and a close
// button. The creature shop is the first tab; the minigames bring the others. Switching tabs makes no click
// sound; leaving any tab, by its close button or the back key, goes straight back to the world.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuCollectionTab : public IMenu {
public:
    // Set on the scene: tabBtns[i] opens tab i of MenuManager::collectionMenus (none for this tab's own).
    hk::Ref<hk::Button> backBtn;
    std::vector<hk::Ref<hk::Button>> tabBtns;

    void BackButtonOnClick();
    void OnBackButtonPressed() override;

protected:
    // A tab that connects more of its own calls this first.
    void Start() override;
};

}  // namespace herd
