// The formation collection tab, laid over the world view.
#pragma once

#include "game/ui/IMenu.h"

namespace herd {

class MenuFormationCollectionPopup : public IMenu {
public:
    // Leaving any collection tab, by its back button or the back key, goes straight back to the world.
    void OnBackButtonPressed() override;
};

}  // namespace herd
