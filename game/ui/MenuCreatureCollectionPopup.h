// The creature shop, laid over the world view: one tile per creature, and tabs to the two collections.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuCreatureCollectionPopup : public IMenu {
public:
    // Leaving any collection tab, by its back button or the back key, goes straight back to the world.
    void OnBackButtonPressed() override;
};

}  // namespace herd
