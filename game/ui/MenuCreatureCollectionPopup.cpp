#include "game/ui/MenuCreatureCollectionPopup.h"

#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

void MenuCreatureCollectionPopup::OnBackButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

}  // namespace herd
